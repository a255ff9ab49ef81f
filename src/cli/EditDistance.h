#pragma once

#include <QString>
#include <QStringList>

// The "did you mean" of kelvo-cli: how far two words are apart, and the candidate nearest to a
// mistyped one.

// Levenshtein distance: the fewest single-character insertions, deletions and replacements
// that turn a into b.
int editDistance(const QString &a, const QString &b);
// The candidate nearest to a mistyped word, or empty when none is near enough.
QString cliNearest(const QString &word, const QStringList &candidates);
