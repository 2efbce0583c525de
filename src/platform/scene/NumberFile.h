#pragma once
// A data file of named numbers (a machine's tunables): one JSON object whose values are
// numbers. Keys that begin with "_" are notes for the people who tune it and are skipped.
#include <map>
#include <string>
#include <string_view>

namespace sawari {

class NumberFile {
public:
    // `path` is absolute or relative to the assets folder. A missing file, bad JSON, anything
    // but an object, or a value that is not a finite number leaves the file not ok(), with
    // error() saying why (and where, for bad JSON) and no numbers.
    static NumberFile Read(std::string_view path);

    bool ok() const { return error_.empty(); }
    const std::string& path() const { return path_; }
    const std::string& error() const { return error_; }
    const std::map<std::string, double, std::less<>>& numbers() const { return numbers_; }

private:
    std::string path_, error_;
    std::map<std::string, double, std::less<>> numbers_;
};

}  // namespace sawari
