#pragma once

#include <QByteArray>
#include <QString>

// A firmware image to try an update with: no real firmware, only bytes that fill exactly the
// blocks asked for and differ from block to block, so a transfer that mixes blocks up shows.
namespace trialimage {

constexpr int kDefaultBlocks = 60;

// The image of `blocks` blocks (1 to 255): the largest file the updater cuts into that many.
QByteArray make(int blocks);

// Whether `path` may take a new image: a name of nothing yet, in a folder that can be written.
// Answers an empty text when it may, else why not.
QString checkTarget(const QString &path);

// Writes make(blocks) to `path` whole or not at all; answers an empty text on success, else
// why nothing was written.
QString write(const QString &path, int blocks);

} // namespace trialimage
