// SPRT and Elo from a pentanomial count: each pair of games is one observation, which takes out
// the part of the noise that comes from the board itself.
#include "Sprt.h"

#include <algorithm>
#include <cmath>

namespace {

struct TMoments {
    double Pairs = 0, Mean = 0.5, Variance = 0; // of the pair's points per game, 0..1
};

// A few pairs may all have ended alike: their spread says nothing yet. Pairs spread evenly over the
// five outcomes are added to the spread (not to the mean), which the games soon outweigh. For the
// interval of the Elo estimate one such pair is enough. The SPRT needs eight: where nine pairs in ten
// split, as between two players that each deal favours alike, one pair let it accept "no gain" after
// twenty split pairs and in about one run in five where the gain was real (beta 0.05); with eight it
// keeps to its error rates, and costs no more games where pairs split half the time.
constexpr double EloPriorPairs = 1;
constexpr double SprtPriorPairs = 8;

TMoments MomentsOf(const TPentanomial& pairs, double priorPairs)
{
    TMoments m;
    for (int k = 0; k < 5; ++k)
        m.Pairs += pairs[static_cast<std::size_t>(k)];
    if (m.Pairs == 0)
        return m;
    double sum = 0;
    for (int k = 0; k < 5; ++k)
        sum += pairs[static_cast<std::size_t>(k)] * k / 4.0;
    m.Mean = sum / m.Pairs;
    for (int k = 0; k < 5; ++k)
        m.Variance += (pairs[static_cast<std::size_t>(k)] + priorPairs / 5) * std::pow(k / 4.0 - m.Mean, 2);
    m.Variance /= m.Pairs + priorPairs;
    return m;
}

double ScoreOfElo(double elo) { return 1 / (1 + std::pow(10.0, -elo / 400)); }

double EloOfScore(double score)
{
    const double s = std::clamp(score, 1e-6, 1 - 1e-6);
    return 400 * std::log10(s / (1 - s)); // +0, not -0, for an even score
}

} // namespace

TSprtState SprtOf(const TPentanomial& pairs, const TSprtSetup& setup)
{
    TSprtState state;
    state.Lower = std::log(setup.Beta / (1 - setup.Alpha));
    state.Upper = std::log((1 - setup.Beta) / setup.Alpha);
    const TMoments m = MomentsOf(pairs, SprtPriorPairs);
    if (m.Pairs < 2)
        return state;
    const double variance = m.Variance;
    const double s0 = ScoreOfElo(setup.Elo0), s1 = ScoreOfElo(setup.Elo1);
    state.Llr = m.Pairs * (s1 - s0) * (2 * m.Mean - s0 - s1) / (2 * variance);
    state.Verdict = state.Llr >= state.Upper   ? TSprtVerdict::AcceptH1
                    : state.Llr <= state.Lower ? TSprtVerdict::AcceptH0
                                               : TSprtVerdict::Continue;
    return state;
}

TEloEstimate EloOf(const TPentanomial& pairs)
{
    const TMoments m = MomentsOf(pairs, EloPriorPairs);
    TEloEstimate e;
    e.Score = m.Mean;
    e.Elo = EloOfScore(m.Mean);
    const double half = m.Pairs > 0 ? 1.959963984540054 * std::sqrt(m.Variance / m.Pairs) : 0.5;
    e.Low = EloOfScore(m.Mean - half);
    e.High = EloOfScore(m.Mean + half);
    return e;
}
