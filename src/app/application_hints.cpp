#include "app/application_hints.h"

#include <QApplication>
#include <QEvent>

namespace mirelt {
namespace {

class TooltipFilter : public QObject {
 public:
  bool show = true;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!show && event->type() == QEvent::ToolTip) return true;
    return QObject::eventFilter(watched, event);
  }
};

TooltipFilter& Filter() {
  static TooltipFilter* filter = [] {
    auto* created = new TooltipFilter;
    created->setParent(qApp);
    qApp->installEventFilter(created);
    return created;
  }();
  return *filter;
}

}  // namespace

void SetShowHint(bool show) { Filter().show = show; }

bool ShowHint() { return Filter().show; }

}  // namespace mirelt
