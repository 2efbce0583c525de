// The stored form of the bindings: what is written is what is read back, whatever the order of
// its entries, and an entry that changes nothing is not kept.
#include "platform/input/KeyBindings.h"

#include <gtest/gtest.h>

namespace sawari {
namespace {

TEST(KeyBindings, TheStoredFormReadsBackAsWritten) {
    struct Case {
        const char* text;
        const char* name;
        const char* mode;
        const char* reads;
    } cases[] = {
        // A mode's entry sorts before the plain one it differs from, and still holds.
        {"Car/Space=Space;Space=J", "Space", "Car", "Space"},
        {"Car/Space=Space;Space=J", "Space", "OnFoot", "J"},
        {"Space=J", "Space", "Boat", "J"},  // an older file: every mode
        {"Car/E=F", "E", "Car", "F"},
        {"Car/E=F", "E", "OnFoot", "E"},
        {"Car/E=F", "E", "", "E"},
        {"=J;Space=;/Space=K;Car/=L", "Space", "Car", "Space"},  // malformed pairs are dropped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " " + c.mode);
        KeyBindings b;
        b.SetKeys(KeyBindings::Read(c.text));
        EXPECT_EQ(b.Key(c.name, c.mode), c.reads);
        KeyBindings again;
        again.SetKeys(KeyBindings::Read(KeyBindings::Write(b.keys())));
        EXPECT_EQ(again, b);
    }
}

TEST(KeyBindings, BindingBackWhatANameWouldReadLeavesNoEntry) {
    KeyBindings b;
    b.BindKey("Space", "J", "Car");
    b.BindKey("Space", "Space", "Car");
    EXPECT_TRUE(b.empty());
    b.BindKey("Space", "J");
    b.BindKey("Space", "J", "Car");  // what it reads there anyway
    EXPECT_EQ(b.keys().size(), 1u);
    b.BindKey("Space", "Space", "Car");  // its own key, against the plain binding: kept
    EXPECT_EQ(b.Key("Space", "Car"), "Space");
    EXPECT_EQ(b.Key("Space", "OnFoot"), "J");
    b.BindKey("Space", "", "Car");  // back to what every mode reads
    EXPECT_EQ(b.Key("Space", "Car"), "J");
}

}  // namespace
}  // namespace sawari
