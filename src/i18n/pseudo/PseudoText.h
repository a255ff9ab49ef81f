#pragma once

#include <QString>

// The pseudo-language of a source text: its letters accented, 40 % longer and bracketed, so a
// text that did not go through translation stands out and a layout too tight for longer
// languages shows. Arguments (%1, %L2, %n), accelerators (&C) and markup (<b>) stay as they
// are, so the translation still works.
QString pseudoText(const QString &source);
