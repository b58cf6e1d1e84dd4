// Test support: the worked examples of the README and the manual pages, read
// from the files themselves, so that a test types in what a reader is told and
// compares the figures the reader is shown.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace document_text {

// A file of the source tree by its path below the root ("share/man/atmos.1");
// a failure when it can't be read.
inline std::string SourceFile(const std::string& path)
{
    std::ifstream in(std::string(ISA_SOURCE_ROOT) + "/" + path, std::ios::binary);
    EXPECT_TRUE(in.good()) << "cannot read " << path;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The text after the first `start` up to the next `end`; a failure and ""
// when either is missing.
inline std::string Between(const std::string& text, const std::string& start, const std::string& end)
{
    const std::size_t from = text.find(start);
    if (from == std::string::npos) {
        ADD_FAILURE() << "no \"" << start << "\" in the document";
        return {};
    }
    const std::size_t begin = from + start.size();
    const std::size_t to = text.find(end, begin);
    if (to == std::string::npos) {
        ADD_FAILURE() << "no \"" << end << "\" after \"" << start << "\"";
        return {};
    }
    return text.substr(begin, to - begin);
}

inline bool IsBlank(char c) { return c == ' ' || c == '\n' || c == '\t'; }

// Whether text from `at` on reads as pattern (see Find); its pieces if so.
inline bool ReadsAs(const std::string& text, std::size_t at, const std::string& pattern,
                    std::vector<std::string>& pieces)
{
    pieces.clear();
    std::size_t t = at;
    for (std::size_t p = 0; p < pattern.size();) {
        if (IsBlank(pattern[p])) {
            if (t >= text.size() || !IsBlank(text[t])) return false;
            while (t < text.size() && IsBlank(text[t])) ++t;
            while (p < pattern.size() && IsBlank(pattern[p])) ++p;
        } else if (pattern.compare(p, 2, "{}") == 0) {
            p += 2;
            if (p >= pattern.size()) return false;  // a piece ends where the pattern goes on
            const std::size_t end = IsBlank(pattern[p]) ? text.find_first_of(" \n\t", t) : text.find(pattern[p], t);
            if (end == std::string::npos || end == t) return false;
            pieces.push_back(text.substr(t, end - t));
            t = end;
        } else {
            if (t >= text.size() || text[t] != pattern[p]) return false;
            ++t;
            ++p;
        }
    }
    return true;
}

// The pieces of the first place where text reads as pattern: a blank or line
// end of the pattern stands for any run of them in the text, "{}" for a piece
// of text (not empty) up to the first character the pattern has next (a blank:
// any blank or line end), every other character for itself. A failure, and
// empty pieces, when the text has no such place.
inline std::vector<std::string> Find(const std::string& text, const std::string& pattern)
{
    std::vector<std::string> pieces;
    for (std::size_t at = 0; at < text.size(); ++at)
        if (ReadsAs(text, at, pattern, pieces)) return pieces;
    ADD_FAILURE() << "the document no longer reads \"" << pattern << "\"";
    std::size_t count = 0;
    for (std::size_t at = pattern.find("{}"); at != std::string::npos; at = pattern.find("{}", at + 2)) ++count;
    return std::vector<std::string>(count);
}

// The text with every run of blanks and line ends made one blank, as a
// reader (or a screen reader) takes a quote that a line end cuts.
inline std::string Words(const std::string& text)
{
    std::string words;
    bool blank = false;
    for (const char c : text) {
        if (IsBlank(c)) {
            blank = true;
            continue;
        }
        if (blank && !words.empty()) words.push_back(' ');
        blank = false;
        words.push_back(c);
    }
    return words;
}

// The arguments of a roff request line, double quotes grouping blanks.
inline std::vector<std::string> RequestArguments(const std::string& arguments)
{
    std::vector<std::string> parts;
    std::string part;
    bool quoted = false;
    bool any = false;
    for (const char c : arguments) {
        if (c == '"') {
            quoted = !quoted;
            any = true;
        } else if (c == ' ' && !quoted) {
            if (any) parts.push_back(part);
            part.clear();
            any = false;
        } else {
            part.push_back(c);
            any = true;
        }
    }
    if (any) parts.push_back(part);
    return parts;
}

// A manual page's text as its reader sees it, one output line per input line:
// a font request (.B, .I, .BR, .IR, .RB, .BI ...) gives its words (the
// alternating ones joined without a blank), any other request an empty line,
// and the escapes the pages use their characters (quotes as ").
inline std::string RoffText(const std::string& roff)
{
    static const std::pair<const char*, const char*> kEscapes[] = {
        {"\\(lq", "\""},       {"\\(rq", "\""}, {"\\(dq", "\""}, {"\\(*r", "\xcf\x81"}, {"\\(S2", "\xc2\xb2"},
        {"\\(de", "\xc2\xb0"}, {"\\-", "-"},    {"\\&", ""},     {"\\e", "\\"},
    };
    std::istringstream lines(roff);
    std::string text;
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line[0] == '.') {
            const std::size_t blank = line.find(' ');
            const std::string request = line.substr(1, blank == std::string::npos ? std::string::npos : blank - 1);
            const bool font = request == "B" || request == "I" || request == "R";
            const bool alternating = request.size() == 2 && request.find_first_not_of("BIR") == std::string::npos;
            std::string shown;
            if ((font || alternating) && blank != std::string::npos) {
                const std::vector<std::string> words = RequestArguments(line.substr(blank + 1));
                for (std::size_t i = 0; i < words.size(); ++i) shown += (i > 0 && font ? " " : "") + words[i];
            }
            line = shown;
        }
        for (const auto& [escape, character] : kEscapes) {
            for (std::size_t at = line.find(escape); at != std::string::npos;
                 at = line.find(escape, at + std::char_traits<char>::length(character)))
                line.replace(at, std::char_traits<char>::length(escape), character);
        }
        text += line + "\n";
    }
    return text;
}

// The section of a manual page that starts with ".SH name", as RoffText shows it.
inline std::string ManualSection(const std::string& page, const std::string& name)
{
    return RoffText(Between(SourceFile("share/man/" + page), ".SH " + name + "\n", "\n.SH "));
}

}  // namespace document_text
