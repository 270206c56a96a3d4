/*
 * Cuts one line of a script into words and hands them out from left to right. The constructor does
 * all the splitting; after that only the index of the next word moves, and parsers take words by
 * kind until none is left.
 */
#include "line.h"

#include <fmt/format.h>

namespace Varnel::Play {
namespace {

constexpr std::string_view BLANKS = " \t\r";

/// The length of the word at the front of `text`: up to the first blank outside quotes.
size_t WordLength(std::string_view text) {
    bool isInQuotes = false;
    size_t length = 0;
    for (; length < text.size() && (isInQuotes || BLANKS.find(text[length]) == BLANKS.npos); ++length) {
        // A quote may open in mid-word: Guy:"x y" is one word.
        isInQuotes ^= text[length] == '"';
    }
    if (isInQuotes) throw DataError("a quote is not closed");
    return length;
}

}  // namespace

void Place::Fail(std::string_view reason) const {
    throw ScriptError(fmt::format("{}:{}: {}", script.string(), line, reason));
}

Line::Line(std::string_view text, Place linePlace) : place(std::move(linePlace)) {
    // A # starts a comment only at the front of a word, so a#b stays whole.
    for (text = Trim(text); !text.empty() && text.front() != '#';) {
        std::string word(text.substr(0, WordLength(text)));
        // This step and the next need the quotes still in place: the size counts them and isQuoted
        // looks for them.
        text = Trim(text.substr(word.size()));
        const bool isQuoted = word.front() == '"' && word.back() == '"';
        std::erase(word, '"');
        words.push_back({std::move(word), isQuoted});
    }
}

std::string_view Line::PeekBare() const {
    return IsAtEnd() || words[next].isQuoted ? std::string_view() : words[next].text;
}

bool Line::Accept(std::string_view keyword) {
    if (PeekBare() != keyword) return false;
    ++next;
    return true;
}

std::string Line::Take(std::string_view what) {
    if (IsAtEnd()) throw DataError(fmt::format("{} is missing", what));
    return words[next++].text;
}

std::string Line::TakeRest(std::string_view what) {
    std::string rest = Take(what);
    while (!IsAtEnd()) rest += ' ' + Take(what);
    return rest;
}

// An absolute path replaces the script's folder, as operator/ defines.
std::filesystem::path Line::TakeRelativePath() { return place.script.parent_path() / Take("a path"); }

// Braces evaluate from left to right, so x is taken before y.
Vec2 Line::TakePoint() { return {Take<float>("x"), Take<float>("y")}; }

void Line::ExpectEnd() const {
    if (!IsAtEnd()) throw DataError(fmt::format("\"{}\" is not expected here", words[next].text));
}

}  // namespace Varnel::Play
