/*
 * Measures how far apart two words are and picks the closest candidate.
 */
#include "cli/EditDistance.h"

#include <algorithm>
#include <numeric>
#include <vector>

int editDistance(const QString &a, const QString &b)
{
  std::vector<int> row(b.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  for (qsizetype i = 1; i <= a.size(); ++i) {
    // One row serves for all: diagonal keeps the previous row's j-1 value before it is
    // overwritten.
    int diagonal = row[0];
    row[0] = int(i);
    for (qsizetype j = 1; j <= b.size(); ++j) {
      const int above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

QString cliNearest(const QString &word, const QStringList &candidates)
{
  QString best;
  // Exclusive limit: 5 letters allow distance 2, 12 allow 4; ties keep the earlier candidate.
  int bestDistance = std::max<int>(2, int(word.size()) / 3) + 1;
  for (const QString &c : candidates) {
    const int d = c.startsWith(word) && word.size() >= 2 ? 1 : editDistance(word, c);
    if (d < bestDistance) {
      bestDistance = d;
      best = c;
    }
  }
  return best;
}
