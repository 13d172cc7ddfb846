#pragma once

#include <QByteArrayView>

namespace readers {

// One lexical unit of RTF. Views point into the tokenizer's input.
struct RtfToken {
    enum class Kind {
        End,
        GroupStart,
        GroupEnd,
        ControlWord,
        ControlSymbol,
        HexByte,
        Text,
        Binary
    };

    Kind kind = Kind::End;
    QByteArrayView text;       // word name (ControlWord), plain bytes (Text), raw data (Binary)
    bool hasParameter = false; // ControlWord only
    int parameter = 0;         // word parameter, symbol character or byte value
};

// Splits RTF bytes into tokens in one forward pass. Carriage returns and line feeds in the
// text are dropped, word parameters saturate to 32 bits, and \binN data is returned as a
// single Binary token, so hostile input never costs more than linear time.
class RtfTokenizer {
public:
    explicit RtfTokenizer(QByteArrayView data);

    RtfToken Next();

    // True once the tokenizer met a truncated or invalid control sequence.
    bool Damaged() const { return FDamaged; }

private:
    bool ReadControl(RtfToken* token);
    void ReadParameter(RtfToken* token);
    RtfToken ReadText();

    QByteArrayView FData;
    qsizetype FPos = 0;
    bool FDamaged = false;
};

} // namespace readers
