#pragma once

#include <QByteArray>
#include <QString>

// The product's own texts, made from the supporter's properties.
namespace producttexts {

// The help window's text as RTF, in the application's language: the title "<company>
// <card title> Settings Program", the guide to the circles, the note for cards with several
// ports and, when the program can list the installed cards, the sentence that points to the
// File command (which names the card without "Series").
QByteArray HelpRtf(const QString& companyName, const QString& cardName, const QString& cardTitle,
                   bool multiPort, bool listsCards);

// The support window's text; CR LF ends a line.
QString SupportText(const QString& companyName, const QString& callHow);

} // namespace producttexts
