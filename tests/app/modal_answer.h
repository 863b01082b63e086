#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <functional>

// Watches for the modal windows that an action opens: hands each to `read`, then closes it.
// Armed before the action, since the action returns only when the window is closed. A window
// still open after five seconds is closed anyway, so no test can hang.
class ModalAnswer {
 public:
  explicit ModalAnswer(std::function<void(QDialog&)> read) : read_(std::move(read)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start(5);
    clock_.start();
  }

  int Count() const { return count_; }

 private:
  void Poll() {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog) {
      if (clock_.elapsed() > 5000) timer_.stop();
      return;
    }
    ++count_;
    read_(*dialog);
    dialog->reject();
  }

  std::function<void(QDialog&)> read_;
  QTimer timer_;
  QElapsedTimer clock_;
  int count_ = 0;
};
