#pragma once

// The typeface of the program's own headings: the header across the main window, the card
// list's text and the jumper sheet. Where it is not installed, fontconfig stands in a sans serif
// of the same kind.
inline constexpr char kProductFamily[] = "Tahoma";

// The header across the main window, in points: one bold line above the photograph.
inline constexpr int kHeaderPoints = 18;

// The card list's text, in points (bold).
inline constexpr int kCardListPoints = 10;
