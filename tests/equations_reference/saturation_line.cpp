#include "equations_reference/reference_equations.h"

#include <cmath>

namespace mirelt::reference {
namespace {

// IF97 Table 34.
constexpr Extended n1 = 0.11670521452767e4L;
constexpr Extended n2 = -0.72421316703206e6L;
constexpr Extended n3 = -0.17073846940092e2L;
constexpr Extended n4 = 0.12020824702470e5L;
constexpr Extended n5 = -0.32325550322333e7L;
constexpr Extended n6 = 0.14915108613530e2L;
constexpr Extended n7 = -0.48232657361591e4L;
constexpr Extended n8 = 0.40511340542057e6L;
constexpr Extended n9 = -0.23855557567849L;
constexpr Extended n10 = 0.65017534844798e3L;

}  // namespace

// IF97 Eq. 29b and 30.
Extended SatPressure(Extended T) {
  const Extended theta = T + n9 / (T - n10);
  const Extended theta2 = theta * theta;
  const Extended A = theta2 + n1 * theta + n2;
  const Extended B = n3 * theta2 + n4 * theta + n5;
  const Extended C = n6 * theta2 + n7 * theta + n8;
  const Extended D = 2 * C / (-B + std::sqrt(B * B - 4 * A * C));
  return (D * D) * (D * D);
}

// IF97 Eq. 29a and 31.
Extended SatTemperature(Extended p) {
  const Extended beta = std::sqrt(std::sqrt(p));
  const Extended beta2 = beta * beta;
  const Extended E = beta2 + n3 * beta + n6;
  const Extended F = n1 * beta2 + n4 * beta + n7;
  const Extended G = n2 * beta2 + n5 * beta + n8;
  const Extended D = 2 * G / (-F - std::sqrt(F * F - 4 * E * G));
  const Extended S = n10 + D;
  return (S - std::sqrt(S * S - 4 * (n9 + n10 * D))) / 2;
}

}  // namespace mirelt::reference
