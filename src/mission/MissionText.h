/*
 * Holds the bilingual lines as constants, so scripts pick a message by name and the wording stays
 * in one place. Stage reminders reach the objective line through MissionMangerScript::ReminderFor,
 * while event messages go through MyPlayerScr to the message line. Being inline, the constants can
 * be included from several source files without clashing definitions.
 */
#pragma once
// Every line the errand chain shows: a Hindi sentence, then its English form. Kept byte for
// byte, including the double blanks some lines carry between the two.
namespace sawari::MissionText {

// Shown on the first entry of "Park"; kGoAndTakeCementAndWoods replaces it 5 s later.
inline constexpr const char* kBuildYourGarage = "अपना गैराज बनाएं Build Your Garage";
// Shown when the fourth bag goes into the cart.
inline constexpr const char* kAttachYourCarWithCart =
    "अपनी कार को कार्ट से जोड़ें Attach Your Car With Cart";
inline constexpr const char* kParkYourCarInsidePlot =
    "अपनी कार प्लॉट के अंदर पार्क करें Park Your Car Inside Plot";
// The reminder of stage 3, the last one in the ReminderFor table.
inline constexpr const char* kTimeForARide = "अपनी नई कार के साथ सैर पर जाएं  Time For A Ride";
inline constexpr const char* kTakeYourNewCarToHome =
    "अपनी नई कार घर ले जाएं  Take Your New Car To Home";
inline constexpr const char* kNowParkYourCarInsideGarage =
    "अब अपनी कार गैराज के अंदर पार्क करें ! Now Park Your Car Inside Garage !";
inline constexpr const char* kNowGetBackToHome = "अब घर वापस जाओ Now Get Back To Home";
inline constexpr const char* kNowGoToJungleForWoods =
    "अब लकड़ी के लिए जंगल जाओ Now Go To Jungle For Woods";
// FellTree shows this once the tree is down.
inline constexpr const char* kPutItInsideCart = "इसे कार्ट के अंदर रखें Put It Inside Cart";
inline constexpr const char* kFindAndCutOnlyDryTree =
    "केवल सूखा पेड़ ढूंढें और काटें Find And Cut Only Dry Tree";
inline constexpr const char* kMakeGarage = "गेराज बनाओ  Make Garage";
inline constexpr const char* kPickUpCementBagsFromGodown =
    "गोदाम से सीमेंट की बोरियां उठा लें  Pick Up Cement Bags From Godown";
inline constexpr const char* kGetBackToHome = "घर वापस जाओ Get Back To Home";
inline constexpr const char* kGoToJungleToTakeWoods =
    "जंगल में लकड़ियाँ लेने जाओ  Go To Jungle To Take Woods";
inline constexpr const char* kGoAndTakeCementAndWoods =
    "जाओ और सीमेंट और लकड़ियाँ ले आओ  Go And Take Cement And Woods";
// The reminder of stage 0, before the call is accepted.
inline constexpr const char* kPickUpPhoneCall = "फ़ोन उठाएँ  Pick Up Phone Call";
inline constexpr const char* kGoToShowroomWithBulletBike =
    "बुलेट बाइक से शोरूम जाएं  Go To Showroom With Bullet Bike";
inline constexpr const char* kGoToRedMark = "लाल निशान पर जाएँ  Go To Red Mark";
inline constexpr const char* kPickUpAllCementBagsAndPutItInsideRedCart =
    "सभी सीमेंट बैग उठाएँ और लाल कार्ट के अंदर रखें Pick Up All Cement Bags And Put It Inside Red Cart";

}  // namespace sawari::MissionText
