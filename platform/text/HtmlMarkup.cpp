/*
 * Turns a small set of HTML tags into Pango markup in one pass, and mends or escapes plain text
 * for it. htmlToMarkup bounds and repairs the input, then HtmlReader walks it: tags go through
 * readTag to applyTag, everything else through appendText. Blanks and paragraph breaks are only
 * noted when met and written once text follows, so none trail at the end. A stack of open elements
 * keeps the output nested. If the reader fails, its output is dropped and the whole source is
 * shown escaped instead.
 */
#include "platform/text/HtmlMarkup.h"

#include "platform/text/FontFamilies.h"
#include "platform/text/HtmlValues.h"

#include <glib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

namespace text {

using htmlvalues::appendEscaped;
using htmlvalues::decodeEntity;
using htmlvalues::parseColor;
using htmlvalues::parseSize;

namespace {

constexpr int PANGO_UNITS = 1024; // Pango's units in one point
constexpr std::size_t NO_SPACE = std::string::npos;

// Rounds to whole units, so 12.5 gives "12800".
std::string pangoSize(double pixels) {
    return std::to_string(std::lround(pixels * PANGO_UNITS));
}

// Fixed to ASCII, so the result does not depend on the C locale and no byte of a multi-byte
// character counts as white space.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isNameChar(char c) {
    return isAsciiLetter(c) || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == ':';
}

std::string lowerCase(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    return out;
}

struct Attribute {
    std::string name;  // lower case
    std::string value; // entities decoded
};

struct Tag {
    std::string name; // lower case
    bool isClosing = false;
    bool isSelfClosing = false;
    std::vector<Attribute> attributes;
};

// An element whose markup is open in the output.
struct OpenElement {
    std::string name;
    // Kept so that closeElement can write the same tag again when it reopens this element.
    std::string openMarkup;
    std::string closeMarkup;
    // The font size in force inside the element, its own or the inherited one.
    double size = 0;
};

class HtmlReader {
public:
    // The source is held as a view, so it must outlive the reader.
    HtmlReader(std::string_view source, double baseSize) : _src(source), _baseSize(baseSize) {}

    // False when the source is malformed; `error` says why.
    bool read() {
        while (_pos < _src.size()) {
            const char c = _src[_pos];
            if (c == '<' && startsTag()) {
                if (!readTag()) {
                    return false;
                }
            } else if (c == '&') {
                readEntity();
            } else if (isSpace(c)) {
                ++_pos;
                noteSpace();
            } else {
                // Going byte by byte is fine for UTF-8: no byte of a longer character equals an
                // ASCII one, and the bytes reach the output in order.
                appendText(_src.substr(_pos, 1));
                ++_pos;
            }
        }
        closeAll();
        return true;
    }

    std::string takeMarkup() { return std::move(_out); }
    const std::string& error() const { return _error; }

private:
    // A "<" before anything else, as in "a < b" or "<3", or at the very end, is plain text. A true
    // result also means that a byte follows the "<", which readTag relies on.
    bool startsTag() const {
        if (_pos + 1 >= _src.size()) {
            return false;
        }
        const char next = _src[_pos + 1];
        return isAsciiLetter(next) || next == '/' || next == '!' || next == '?';
    }

    // The message takes its byte from _pos, so a caller that wants to point at the start of a
    // construct sets _pos back first.
    bool fail(std::string why) {
        _error = std::move(why) + " at byte " + std::to_string(_pos);
        return false;
    }

    void skipSpace() {
        while (_pos < _src.size() && isSpace(_src[_pos])) {
            ++_pos;
        }
    }

    std::string_view readName() {
        const std::size_t start = _pos;
        while (_pos < _src.size() && isNameChar(_src[_pos])) {
            ++_pos;
        }
        return _src.substr(start, _pos - start);
    }

    bool readTag() {
        const std::size_t start = _pos;
        ++_pos; // '<'
        const char kind = _src[_pos];
        if (kind == '!' || kind == '?') {
            return skipDeclaration(start);
        }
        Tag tag;
        if (kind == '/') {
            tag.isClosing = true;
            ++_pos;
        }
        tag.name = lowerCase(readName());
        if (tag.name.empty()) {
            _pos = start;
            return fail("a tag without a name");
        }
        // A closing tag may carry attributes too; they are read to find its end and then ignored.
        if (!readAttributes(tag)) {
            return false;
        }
        applyTag(tag);
        return true;
    }

    bool skipDeclaration(std::size_t start) {
        const bool isComment = _src.substr(_pos, 3) == "!--";
        const std::string_view end = isComment ? "-->" : ">";
        // The search starts behind the opening mark, so the two dashes that open a comment cannot
        // also serve to close it. Any other declaration ends at the first ">".
        const std::size_t found = _src.find(end, _pos + (isComment ? 3 : 1));
        if (found == std::string_view::npos) {
            _pos = start;
            return fail(isComment ? "a comment that never ends" : "a declaration that never ends");
        }
        _pos = found + end.size();
        return true;
    }

    bool readAttributes(Tag& tag) {
        const std::size_t start = _pos;
        // Each turn either returns or uses up a slash or a name of at least one byte, so the loop
        // cannot stand still.
        for (;;) {
            skipSpace();
            if (_pos >= _src.size()) {
                _pos = start;
                return fail("a tag that never ends");
            }
            const char c = _src[_pos];
            if (c == '>') {
                ++_pos;
                return true;
            }
            if (c == '/' && _pos + 1 < _src.size() && _src[_pos + 1] == '>') {
                tag.isSelfClosing = true;
                _pos += 2;
                return true;
            }
            if (c == '/') { // a stray slash, as in "<br / >"
                ++_pos;
                continue;
            }
            const std::string name = lowerCase(readName());
            if (name.empty()) {
                return fail("an unreadable attribute");
            }
            skipSpace();
            // An attribute without "=" is kept with an empty value.
            std::string value;
            if (_pos < _src.size() && _src[_pos] == '=') {
                ++_pos;
                skipSpace();
                if (!readValue(value)) {
                    return false;
                }
            }
            addAttribute(tag, name, std::move(value));
        }
    }

    // A repeated attribute is taken once, the first, as HTML parsers do: Pango refuses a span
    // that names one attribute twice.
    static void addAttribute(Tag& tag, const std::string& name, std::string value) {
        const bool isRepeated = std::any_of(tag.attributes.begin(), tag.attributes.end(),
                                            [&](const Attribute& a) { return a.name == name; });
        if (!isRepeated) {
            tag.attributes.push_back({name, std::move(value)});
        }
    }

    bool readValue(std::string& value) {
        if (_pos >= _src.size()) {
            return fail("a tag that never ends");
        }
        const char quote = _src[_pos];
        std::string_view raw;
        if (quote == '"' || quote == '\'') {
            const std::size_t end = _src.find(quote, _pos + 1);
            if (end == std::string_view::npos) {
                return fail("a quote that never ends");
            }
            raw = _src.substr(_pos + 1, end - _pos - 1);
            _pos = end + 1;
        } else {
            const std::size_t start = _pos;
            // An unquoted value ends at white space, at ">" or at "/>". Any other slash belongs to
            // it, so a/b is read whole, while 12/> gives 12 and a self-closing tag.
            while (_pos < _src.size() && !isSpace(_src[_pos]) && _src[_pos] != '>' &&
                   !(_src[_pos] == '/' && _pos + 1 < _src.size() && _src[_pos + 1] == '>')) {
                ++_pos;
            }
            raw = _src.substr(start, _pos - start);
        }
        value = decodeAll(raw);
        return true;
    }

    static std::string decodeAll(std::string_view raw) {
        std::string out;
        for (std::size_t i = 0; i < raw.size(); ++i) {
            // The semicolon may stand at most 10 bytes after the "&", which leaves up to 9 for the
            // name. If nothing decodes, the "&" is copied as it is and the bytes after it are read
            // as usual.
            const std::size_t semi = raw[i] == '&' ? raw.find(';', i) : std::string_view::npos;
            const std::optional<std::string> decoded =
                semi != std::string_view::npos && semi - i <= 10
                    ? decodeEntity(raw.substr(i + 1, semi - i - 1))
                    : std::nullopt;
            if (decoded) {
                out += *decoded;
                // The loop's own increment then steps past the semicolon.
                i = semi;
            } else {
                out += raw[i];
            }
        }
        return out;
    }

    void readEntity() {
        const std::size_t semi = _src.find(';', _pos);
        if (semi != std::string_view::npos && semi - _pos <= 10) {
            if (const auto decoded = decodeEntity(_src.substr(_pos + 1, semi - _pos - 1))) {
                // What an entity decodes to is text even if it is white space, so it is not folded
                // into a neighbouring blank. One that decodes to nothing is used up without giving
                // the line content.
                if (!decoded->empty()) {
                    appendText(*decoded);
                }
                _pos = semi + 1;
                return;
            }
        }
        // A lone "&" is a letter like any other.
        appendText("&");
        ++_pos;
    }

    // Tags not named here leave no markup, but the text between them is kept. A self-closing b, i,
    // u or font is skipped, as it would otherwise stay open over the text after it.
    void applyTag(const Tag& tag) {
        if (tag.name == "br") {
            breakLine(); // "</br>" too, as browsers read it
        } else if (tag.name == "p") {
            // Opening and closing tags act alike: they ask for a break only if the line has text.
            // So the end of one paragraph and the start of the next give one break, and a
            // paragraph tag at the very start gives none.
            _isBreakPending = _isBreakPending || _hasLineContent;
        } else if (tag.name == "b" || tag.name == "i" || tag.name == "u" || tag.name == "font") {
            if (tag.isClosing) {
                closeElement(tag.name);
            } else if (!tag.isSelfClosing) {
                openElement(tag);
            }
        }
    }

    double currentSize() const { return _open.empty() ? _baseSize : _open.back().size; }

    void openElement(const Tag& tag) {
        // Past the depth limit the element is ignored, but its text is still written.
        if (int(_open.size()) >= MAX_TAG_DEPTH) {
            return;
        }
        OpenElement e{tag.name, "", "", currentSize()};
        if (tag.name == "font") {
            std::string spanAttributes;
            for (const Attribute& a : tag.attributes) {
                spanAttributes += fontAttribute(a, e.size);
            }
            // A font element with nothing readable writes no markup, yet it still goes on the
            // stack, so that its closing tag matches it and not a font element around it.
            if (!spanAttributes.empty()) {
                e.openMarkup = "<span" + spanAttributes + ">";
                e.closeMarkup = "</span>";
            }
        } else {
            e.openMarkup = "<" + tag.name + ">";
            e.closeMarkup = "</" + tag.name + ">";
        }
        _out += e.openMarkup;
        // This must run before the push, while currentSize still gives the size around the
        // element. With nested font elements on an empty line, the last one that changes the size
        // wins.
        if (!_hasLineContent && e.size != currentSize()) {
            _emptyLineSize = e.size;
        }
        _open.push_back(std::move(e));
    }

    // The span attribute of one font attribute (empty when it cannot be read); a size also
    // becomes the element's size.
    static std::string fontAttribute(const Attribute& a, double& size) {
        if (a.name == "color") {
            const std::optional<std::string> color = parseColor(a.value);
            return color ? " foreground=\"" + *color + "\"" : "";
        }
        if (a.name == "size") {
            // On entry, size holds the inherited size; it changes only when the value can be read,
            // so a bad one leaves the element at the size around it.
            const std::optional<double> parsed = parseSize(a.value, size);
            if (!parsed) {
                return "";
            }
            size = *parsed;
            return " size=\"" + pangoSize(size) + "\"";
        }
        if (a.name == "face" && !a.value.empty()) {
            std::string families;
            // The name comes from the source, so it is escaped before it goes inside the markup.
            appendEscaped(families, familyList(a.value));
            return " font_family=\"" + families + "\"";
        }
        return "";
    }

    // Closes the innermost open element of that name; those inside it are closed with it and
    // opened again after it, so the markup stays nested. A closing tag with nothing open of its
    // name is dropped.
    void closeElement(const std::string& name) {
        const auto it = std::find_if(_open.rbegin(), _open.rend(),
                                     [&](const OpenElement& e) { return e.name == name; });
        if (it == _open.rend()) {
            return;
        }
        // The reverse iterator becomes a forward index: with b and i open, finding b gives a
        // distance of 1 and so index 0.
        const std::size_t index = std::size_t(std::distance(it, _open.rend())) - 1;
        // With b and then i open, closing b writes the ends of i and b, and the loop below starts
        // i again. Counting down with i - 1 keeps the unsigned index from passing below 0.
        for (std::size_t i = _open.size(); i > index; --i) {
            _out += _open[i - 1].closeMarkup;
        }
        _open.erase(_open.begin() + std::ptrdiff_t(index));
        for (std::size_t i = index; i < _open.size(); ++i) {
            _out += _open[i].openMarkup;
        }
    }

    // Elements still open at the end of the source are not an error; they are closed innermost
    // first.
    void closeAll() {
        for (auto it = _open.rbegin(); it != _open.rend(); ++it) {
            _out += it->closeMarkup;
        }
        _open.clear();
    }

    // A run of white space becomes one blank, written only if text follows on the same line,
    // and where the run was (so it keeps its place around tags).
    void noteSpace() {
        // White space at the start of a line is dropped, and only the first place of a run is
        // kept, even if tags split the run.
        if (_hasLineContent && _pendingSpaceAt == NO_SPACE) {
            _pendingSpaceAt = _out.size();
        }
    }

    // An empty line takes its height from the line break that ends it, so a break after an
    // empty font element ("<font size='20'> </font><br/>", a small spacer line) is set in that
    // element's size.
    void breakLine() {
        // Say an empty font element of size 20 was closed on a base of 12: the two sizes differ,
        // so the break gets a span of size 20480. If that element is still open, the sizes agree
        // and a plain line break inside its span is enough.
        const double size = !_hasLineContent && _emptyLineSize ? *_emptyLineSize : currentSize();
        if (size != currentSize()) {
            _out += "<span size=\"" + pangoSize(size) + "\">\n</span>";
        } else {
            _out += '\n';
        }
        _pendingSpaceAt = NO_SPACE;
        _isBreakPending = false;
        _hasLineContent = false;
        _emptyLineSize.reset();
    }

    void appendText(std::string_view part) {
        // The break has to come first, because it forgets a blank noted before it; otherwise that
        // blank would end the old line.
        if (_isBreakPending) {
            breakLine();
        }
        if (_pendingSpaceAt != NO_SPACE) {
            // The saved index is still right here, since until now the output has only grown at
            // its end. For "a", a blank and then a bold "b", the blank was noted at 1 and lands
            // before the bold tag.
            _out.insert(_pendingSpaceAt, " ");
            _pendingSpaceAt = NO_SPACE;
        }
        appendEscaped(_out, part);
        _hasLineContent = true;
    }

    std::string_view _src;
    double _baseSize;
    std::size_t _pos = 0;
    std::string _out;
    std::string _error;
    std::vector<OpenElement> _open;
    std::size_t _pendingSpaceAt = NO_SPACE;
    // True once text was written since the last line break; tags and blanks do not count.
    bool _hasLineContent = false;
    // Set by a paragraph tag, and carried out by the next text or absorbed by the next br.
    bool _isBreakPending = false;
    std::optional<double> _emptyLineSize; // the size of a font element on a line still empty
};

} // namespace

// The offset of the first byte that breaks UTF-8, or none if the text is valid: two letters
// followed by a byte 0xFF give 2.
std::optional<std::size_t> firstInvalidUtf8(std::string_view text) {
    const gchar* end = nullptr;
    if (g_utf8_validate(text.data(), gssize(text.size()), &end) == TRUE) {
        return std::nullopt;
    }
    return std::size_t(end - text.data());
}

// Returns the text unchanged if it is valid and a mended copy otherwise. isValid may be null; if
// given, it tells about the input, not the result.
std::string validUtf8(std::string_view textIn, bool* isValid) {
    const bool valid = g_utf8_validate(textIn.data(), gssize(textIn.size()), nullptr) == TRUE;
    if (isValid != nullptr) {
        *isValid = valid;
    }
    if (valid) {
        return std::string(textIn);
    }
    // Each replacement character takes three bytes, so the mended text can be longer than the
    // input. GLib allocates the buffer, so it is copied and then released with g_free.
    gchar* mended = g_utf8_make_valid(textIn.data(), gssize(textIn.size()));
    std::string out(mended);
    g_free(mended);
    return out;
}

std::string escapeMarkup(std::string_view textIn) {
    std::string out;
    appendEscaped(out, validUtf8(textIn));
    return out;
}

MarkupResult htmlToMarkup(std::string_view html, double baseSize) {
    std::string problem;
    if (html.size() > MAX_TEXT_BYTES) {
        // The cut comes before the UTF-8 check, so a character it splits is mended and does not
        // reach the reader broken.
        html = html.substr(0, MAX_TEXT_BYTES);
        problem = "text cut at " + std::to_string(MAX_TEXT_BYTES) + " bytes";
    }
    bool isValid = true;
    // This local must live as long as the reader, which only views it. Byte positions in the
    // reader's errors count in this mended text, not in the html passed in.
    const std::string source = validUtf8(html, &isValid);
    if (!isValid) {
        problem += std::string(problem.empty() ? "" : "; ") + "text is not valid UTF-8";
    }
    // Clamping would let a NaN through, so a size that is not finite is replaced by the smallest
    // one.
    const double size = std::isfinite(baseSize) ? std::clamp(baseSize, MIN_FONT_SIZE, MAX_FONT_SIZE)
                                                : MIN_FONT_SIZE;
    HtmlReader reader(source, size);
    if (!reader.read()) {
        const std::string why = "malformed HTML (" + reader.error() + "), shown as plain text";
        // Partly built markup is not used: the source is escaped whole, so its tags show as typed.
        // Earlier problems are put before the reason, parted by "; ".
        return {escapeMarkup(source),
                platform::Error(problem.empty() ? why : problem + "; " + why)};
    }
    if (!problem.empty()) {
        // The markup is complete here; the error only reports that the input was cut or mended.
        return {reader.takeMarkup(), platform::Error(problem)};
    }
    return {reader.takeMarkup(), {}};
}

} // namespace text
