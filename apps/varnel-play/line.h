#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/text.h"

namespace Varnel::Play {

/// An error that already names its script and line.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Place {
    std::filesystem::path script;
    int line = 0;

    [[noreturn]] void Fail(std::string_view reason) const;

    /// Runs `action`, and adds this place to an error that it raises without one.
    template <class Action>
    auto Blame(Action action) const {
        try {
            return action();
        } catch (const ScriptError&) {
            throw;
        } catch (const std::exception& error) {
            Fail(error.what());
        }
    }
};

/// The words of one line of a script, taken from left to right. Asking for what is not there raises a DataError.
class Line {
public:
    Line(std::string_view text, Place linePlace);

    const Place& Where() const { return place; }
    bool IsAtEnd() const { return next == words.size(); }
    /// The next word, unless all of it stands in quotes; else empty.
    std::string_view PeekBare() const;
    /// Takes the next word if it is `keyword`, without quotes.
    bool Accept(std::string_view keyword);
    /// `what` names the word for the error, as in "a key".
    std::string Take(std::string_view what);
    /// All the remaining words, between single blanks.
    std::string TakeRest(std::string_view what);
    /// A file or folder, from the script's own folder.
    std::filesystem::path TakeRelativePath();
    Vec2 TakePoint();
    void ExpectEnd() const;

    template <TextValue T>
    T Take(std::string_view what) {
        return Parsed<T>(Take(what));
    }

private:
    struct Word {
        std::string text;
        bool isQuoted = false;
    };

    Place place;
    std::vector<Word> words;
    size_t next = 0;
};

}  // namespace Varnel::Play
