#pragma once

#include <QRandomGenerator>
#include <QString>
#include <QStringView>

// The settings file keeps the subscriber number and the PIN as letters, not as plain digits.
// Every rule here looks at the held text trimmed and in half-width form.
namespace morv {

// The stored form of an 8-digit subscriber number: each digit as a letter "A".."J", the last
// digit first. Empty when the number is not 8 digits.
QString scrambleSubscriberNumber(QStringView number);

// The number that a stored form stands for. Any other text is given back unchanged, so a number
// typed into the file by hand survives.
QString unscrambleSubscriberNumber(const QString& stored);

// The stored form of a 4-digit PIN: two filler letters, each digit as a letter "a".."j" with the
// last digit first, two more filler letters. The filler is drawn from "b".."j", so it cannot be
// told apart from the digits. Empty when the PIN is not 4 digits.
QString scramblePin(QStringView pin, QRandomGenerator& random);

// The PIN that a stored form stands for. Any other text is given back unchanged, so a PIN typed
// into the file by hand survives.
QString unscramblePin(const QString& stored);

} // namespace morv
