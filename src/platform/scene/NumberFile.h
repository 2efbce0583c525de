#pragma once
// A data file of named numbers and texts (a ground's tyre grip): one JSON object. Nested objects
// are read under dotted names ("tyre.slip") and arrays of numbers by index ("tyre.smokeColor.2",
// with "tyre.smokeColor" holding the count). Keys that begin with "_" are notes for the people
// who tune it and are skipped.
#include <map>
#include <string>
#include <string_view>

namespace sawari {

class NumberFile {
public:
    // `path` is absolute or relative to the assets folder. A missing file, bad JSON, anything
    // but an object, or a value that is not a finite number, a text, an object or an array of
    // numbers leaves the file not ok(), with error() saying why (and where, for bad JSON) and
    // nothing read.
    static NumberFile Read(std::string_view path);

    bool ok() const { return error_.empty(); }
    const std::string& path() const { return path_; }
    const std::string& error() const { return error_; }
    const std::map<std::string, double, std::less<>>& numbers() const { return numbers_; }
    const std::map<std::string, std::string, std::less<>>& texts() const { return texts_; }
    // Whether anything was read under `name` + "." (an object or an array of that name).
    bool Has(std::string_view name) const;

private:
    std::string path_, error_;
    std::map<std::string, double, std::less<>> numbers_;
    std::map<std::string, std::string, std::less<>> texts_;
};

}  // namespace sawari
