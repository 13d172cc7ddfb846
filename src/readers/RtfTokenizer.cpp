/*
 * Cuts a view of RTF bytes into tokens on demand: Next looks at the byte at FPos and hands control
 * sequences to ReadControl and plain runs to ReadText. They share FPos, which only moves forward,
 * so a token starts where the reading before it stopped. A sequence that is cut off or has bad hex
 * digits sets FDamaged and yields no token, and the loop in Next carries on behind it. Token texts
 * are views, so the input must outlive them.
 */
#include "RtfTokenizer.h"

#include <algorithm>
#include <climits>

namespace readers {
namespace {

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int HexValue(char c) {
    if (IsDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool EndsText(char c) {
    return c == '\\' || c == '{' || c == '}' || c == '\r' || c == '\n';
}

} // namespace

RtfTokenizer::RtfTokenizer(QByteArrayView data) : FData(data) {}

RtfToken RtfTokenizer::Next() {
    RtfToken token;
    while (FPos < FData.size()) {
        switch (FData[FPos]) {
        case '{':
            ++FPos;
            token.kind = RtfToken::Kind::GroupStart;
            return token;
        case '}':
            ++FPos;
            token.kind = RtfToken::Kind::GroupEnd;
            return token;
        case '\r':
        case '\n':
            ++FPos;
            break;
        case '\\':
            if (ReadControl(&token))
                return token;
            break;
        default:
            return ReadText();
        }
    }
    // At the end of the data the token keeps its default kind, End, and so does every later
    // call's.
    return token;
}

// Reads the control sequence at FPos; false when it was broken and yields no token.
bool RtfTokenizer::ReadControl(RtfToken* token) {
    ++FPos;
    if (FPos >= FData.size()) {
        FDamaged = true;
        return false;
    }
    const char first = FData[FPos];
    if (first == '\'') {
        ++FPos;
        const int high = FPos < FData.size() ? HexValue(FData[FPos]) : -1;
        const int low = FPos + 1 < FData.size() ? HexValue(FData[FPos + 1]) : -1;
        // Only the backslash and the quote are consumed here, so what follows is read again as
        // ordinary input: \'4x yields no byte, then the text "4x".
        if (high < 0 || low < 0) {
            FDamaged = true;
            return false;
        }
        FPos += 2;
        token->kind = RtfToken::Kind::HexByte;
        // \'e9 gives 14 * 16 + 9 = 233.
        token->parameter = high * 16 + low;
        return true;
    }
    if (!IsLetter(first)) {
        ++FPos;
        token->kind = RtfToken::Kind::ControlSymbol;
        // The cast keeps bytes from 128 up positive where char is signed.
        token->parameter = static_cast<unsigned char>(first);
        return true;
    }

    const qsizetype nameStart = FPos;
    while (FPos < FData.size() && IsLetter(FData[FPos]))
        ++FPos;
    token->kind = RtfToken::Kind::ControlWord;
    token->text = FData.sliced(nameStart, FPos - nameStart);
    ReadParameter(token);
    // A single space delimits the word and belongs to it.
    if (FPos < FData.size() && FData[FPos] == ' ')
        ++FPos;

    if (token->text == "bin" && token->hasParameter && token->parameter > 0) {
        const qsizetype available = FData.size() - FPos;
        // The count covers raw bytes, so braces and backslashes among them are passed over unread;
        // a count beyond the data is cut to what is left.
        const qsizetype length = std::min<qsizetype>(token->parameter, available);
        if (length < token->parameter)
            FDamaged = true;
        token->kind = RtfToken::Kind::Binary;
        token->text = FData.sliced(FPos, length);
        FPos += length;
    }
    return true;
}

void RtfTokenizer::ReadParameter(RtfToken* token) {
    // A minus belongs to the parameter only when a digit follows; in \b-x it stays in the input
    // and becomes the text "-x".
    const bool negative = FPos + 1 < FData.size() && FData[FPos] == '-' && IsDigit(FData[FPos + 1]);
    if (negative)
        ++FPos;
    if (FPos >= FData.size() || !IsDigit(FData[FPos]))
        return;
    // Held at 2^31 at most, so that both saturation bounds stay reachable.
    constexpr long long cap = 1LL << 31;
    long long value = 0;
    while (FPos < FData.size() && IsDigit(FData[FPos])) {
        // Capping at each digit keeps the next product far inside long long, however many digits
        // follow.
        value = std::min(value * 10 + (FData[FPos] - '0'), cap);
        ++FPos;
    }
    token->hasParameter = true;
    token->parameter =
        static_cast<int>(negative ? std::max(-value, static_cast<long long>(INT_MIN))
                                  : std::min(value, static_cast<long long>(INT_MAX)));
}

RtfToken RtfTokenizer::ReadText() {
    const qsizetype start = FPos;
    // Next calls this only at a byte that does not end text, so at least one byte is consumed and
    // the scan cannot stall.
    while (FPos < FData.size() && !EndsText(FData[FPos]))
        ++FPos;
    RtfToken token;
    token.kind = RtfToken::Kind::Text;
    token.text = FData.sliced(start, FPos - start);
    return token;
}

} // namespace readers
