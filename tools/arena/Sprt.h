// The sequential probability ratio test that decides whether a change gains strength, and the Elo
// estimate of a match, both read from pairs of games played on the same board with colours swapped.
#pragma once

#include <array>

// Pairs counted by player A's points over the pair: 0, 0.5, 1, 1.5 or 2 (a win is 1, an unfinished
// game 0.5).
using TPentanomial = std::array<int, 5>;

struct TSprtSetup {
    double Elo0 = 0, Elo1 = 30;    // the two hypotheses, in logistic Elo
    double Alpha = 0.05, Beta = 0.05; // the chances of accepting H1 when H0 holds, and H0 when H1 does
};

enum class TSprtVerdict { Continue, AcceptH0, AcceptH1 };

struct TSprtState {
    double Llr = 0;              // the log-likelihood ratio of H1 against H0
    double Lower = 0, Upper = 0; // the bounds that accept H0 and H1
    TSprtVerdict Verdict = TSprtVerdict::Continue;
};

// The generalised SPRT on pairs (normal approximation of the pair scores' distribution).
TSprtState SprtOf(const TPentanomial& pairs, const TSprtSetup& setup);

struct TEloEstimate {
    double Elo = 0, Low = 0, High = 0; // logistic Elo of A over B and its 95% interval
    double Score = 0.5;                // A's mean points per game
};
TEloEstimate EloOf(const TPentanomial& pairs);
