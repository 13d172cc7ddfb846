#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QStringList>

// Where everything sits on the card. All coordinates are picture pixels of the final 600 x 542
// image; at this scale 2.54 mm (the pitch of the jumper headers) is 10 pixels. The jumper row
// is the contract with the main window: each block lies under its highlight circle.
namespace cardphoto {

// The board: top edge just above the jumper row, PCI edge fingers on a tab along the bottom.
inline constexpr double kBoardLeft = 57;
inline constexpr double kBoardTop = 218;
inline constexpr double kBoardRight = 566;
inline constexpr double kBoardBottom = 448;
inline constexpr double kTabLeft = 210;
inline constexpr double kTabRight = 508;
inline constexpr double kTabBottom = 484;
inline constexpr double kFingerTop = 457;
inline constexpr double kFingerPitch = 5.0;
inline const double kKeyNotches[] = {247, 460};
inline const QPointF kMountingHoles[] = {{549, 236}, {549, 431}};

// The jumper row. Each block is centred in the box of its highlight circle.
inline constexpr double kHeaderTop = 229;
inline constexpr double kHeaderPitch = 10;
struct Header {
    double left; // left edge of the plastic body
    int pins;
    int shuntFirst; // index of the first pin under the shunt
    const char* label;
    const char* leftMark;
    const char* rightMark;
    const char* designator;
};
inline const Header kHeaders[] = {
    {131, 2, 0, "TERMOUT", nullptr, nullptr, "JP1"}, // circle box x 125..157
    {165, 3, 0, nullptr, "485", "422", "JP2"},       // circle box x 159..201
    {206, 2, 0, "TERMIN", nullptr, nullptr, "JP3"},  // circle box x 202..230
    {236, 3, 1, nullptr, "X4", "X1", "JP4"},         // circle box x 232..270
};

inline double HeaderPinX(const Header& header, int pin) {
    return header.left + kHeaderPitch / 2 + pin * kHeaderPitch;
}
inline constexpr double kHeaderPinY = kHeaderTop + kHeaderPitch / 2;

// Chips with gull-wing leads: `leadsX` on the top and bottom sides, `leadsY` on the left and
// right sides.
struct LeadedChip {
    QRectF body;
    int leadsX;
    int leadsY;
    double pitch;
    double leadLength;
    QStringList marking;
    double markingSize;
    bool rotatedMarking;
};
inline const LeadedChip kBusChip{QRectF(372, 292, 79, 55),
                                 30,
                                 20,
                                 2.56,
                                 6.0,
                                 {"KIRVO", "KV9150-AB", "0219  TAIWAN"},
                                 6.4,
                                 false};
inline const LeadedChip kUart{QRectF(248, 326, 28, 28),   12,  12,   2.0, 4.0,
                              {"KV16C", "552CJ", "0207"}, 4.2, false};
inline const LeadedChip kTransceiverA{QRectF(142.5, 290.5, 15, 19), 0,   4,   5.0, 4.5,
                                      {"KX485", "E0214"},           3.6, true};
inline const LeadedChip kTransceiverB{QRectF(142.5, 342.5, 15, 19), 0,   4,   5.0, 4.5,
                                      {"KX485", "E0214"},           3.6, true};
inline const LeadedChip kEeprom{
    QRectF(484.5, 312.5, 15, 19), 0, 4, 5.0, 4.5, {"93C46", "W"}, 3.6, true};

// Two-terminal surface-mount parts.
enum class ChipKind { Capacitor, Resistor, Tantalum, Led, Ferrite };
struct SmallChip {
    QPointF centre;
    QSizeF size; // along, across
    bool vertical;
    ChipKind kind;
    const char* code;
};
inline const SmallChip kSmallChips[] = {
    {{141, 268}, {12.6, 6.3}, false, ChipKind::Resistor, "121"},
    {{216, 268}, {12.6, 6.3}, false, ChipKind::Resistor, "121"},
    {{172, 300}, {8, 5}, true, ChipKind::Capacitor, nullptr},
    {{172, 352}, {8, 5}, true, ChipKind::Capacitor, nullptr},
    {{360, 281}, {8, 5}, false, ChipKind::Capacitor, nullptr},
    {{463, 281}, {8, 5}, false, ChipKind::Capacitor, nullptr},
    {{463, 359}, {8, 5}, false, ChipKind::Capacitor, nullptr},
    {{360, 359}, {8, 5}, false, ChipKind::Capacitor, nullptr},
    {{239, 317}, {8, 5}, false, ChipKind::Capacitor, nullptr},
    {{286, 364}, {8, 5}, false, ChipKind::Capacitor, nullptr},
    {{476, 354}, {6, 3.2}, true, ChipKind::Resistor, "472"},
    {{483, 354}, {6, 3.2}, true, ChipKind::Resistor, "472"},
    {{490, 354}, {6, 3.2}, true, ChipKind::Resistor, "103"},
    {{522, 322}, {6, 3.2}, false, ChipKind::Resistor, "101"},
    {{522, 330}, {6, 3.2}, false, ChipKind::Resistor, "101"},
    {{352, 250}, {6, 3.2}, true, ChipKind::Resistor, "330"},
    {{360, 250}, {8, 5}, true, ChipKind::Capacitor, nullptr},
    {{457, 259}, {14, 11}, false, ChipKind::Tantalum, nullptr},
    {{523, 256}, {12.6, 6.3}, false, ChipKind::Ferrite, nullptr},
    {{520, 236}, {8, 5}, false, ChipKind::Led, nullptr},
    {{509, 236}, {6, 3.2}, false, ChipKind::Resistor, "681"},
    {{280, 252}, {8, 5}, true, ChipKind::Capacitor, nullptr},
    {{104, 302}, {8, 5}, true, ChipKind::Capacitor, nullptr},
    {{528, 380}, {8, 5}, false, ChipKind::Capacitor, nullptr},
};

// Four-resistor arrays beside the transceivers.
inline const QPointF kResistorArrays[] = {{205, 300}, {205, 352}};

// Three-lead parts: protection diodes at the connector.
inline const QPointF kSot23[] = {{117, 300}, {121, 385}};

inline const QPointF kRegulatorCentre(490, 262);
inline const QRectF kOscillator(298, 228, 46, 40);
inline const QPointF kElectrolyticCentre(536, 283);
inline constexpr double kElectrolyticRadius = 12.5;

// The serial connector: its shell flange sits against the bracket, its pins drop into the board
// in two rows.
inline constexpr double kConnectorCentreY = 345;
inline constexpr double kConnectorRowA = 102;
inline constexpr double kConnectorRowB = 112;
inline double ConnectorPinY(int pin) {
    // Pins 1..5 in row A, 6..9 in row B, 2.77 mm apart.
    return pin < 5 ? kConnectorCentreY + (pin - 2) * 10.9 : kConnectorCentreY + (pin - 6.5) * 10.9;
}
inline double ConnectorPinX(int pin) {
    return pin < 5 ? kConnectorRowA : kConnectorRowB;
}

inline const QRectF kSticker(112, 414, 80, 22);

} // namespace cardphoto
