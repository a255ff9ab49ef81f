#pragma once

#include <cmath>
#include <random>
#include <vector>

// A dense spectrum-like curve: a falling slope, a few tones and noise, one point per bin.
struct BenchCurve
{
  std::vector<double> x, y;

  explicit BenchCurve(int n)
  {
    std::mt19937 rng(42);
    std::normal_distribution<double> noise(0, 4);
    x.resize(std::size_t(n));
    y.resize(std::size_t(n));
    for (int i = 0; i < n; ++i) {
      x[std::size_t(i)] = i + 1;
      double v = -20 - 10 * std::log10(1.0 + i) + noise(rng);
      if (i % 50000 == 1000)
        v = 0;
      y[std::size_t(i)] = v;
    }
  }
};
