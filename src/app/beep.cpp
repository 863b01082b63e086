#include "app/beep.h"

#include <QApplication>

namespace mirelt {
namespace {

std::function<void()>& BeepFunction() {
  static std::function<void()> beep;
  return beep;
}

}  // namespace

void Beep() {
  if (BeepFunction()) {
    BeepFunction()();
  } else {
    QApplication::beep();
  }
}

void SetBeepFunction(std::function<void()> beep) { BeepFunction() = std::move(beep); }

}  // namespace mirelt
