// Menus: a form's menu bar as QMenus and QActions, kept in step with the menu items, and the
// pop-up menus the program shows (Form::popupMenu), run modally until the user chooses.
#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "platform/input.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_widgets.h"

namespace kel::platform {

namespace {

QString menuText(const MenuItem& item) {
  QString text = toQt(item.caption());
  if (!item.shortcut().empty()) text += QLatin1Char('\t') + toQt(item.shortcut());
  return text;
}

// Whether `item` is still one of the items under `root` (it may go while a menu is open).
bool under(const MenuItem& root, const MenuItem* item) {
  if (&root == item) return true;
  for (const MenuItem* child : root.items()) {
    if (under(*child, item)) return true;
  }
  return false;
}

}  // namespace

void QtBackend::fillMenu(QMenu* menu, MenuItem& item, bool popup,
                         std::unordered_map<QAction*, MenuItem*>* chosen) {
  for (MenuItem* child : item.items()) {
    QAction* action = nullptr;
    if (child->isSeparator()) {
      action = menu->addSeparator();
    } else if (!child->items().empty()) {
      QMenu* sub = menu->addMenu(menuText(*child));
      action = sub->menuAction();
      fillMenu(sub, *child, popup, chosen);
      QObject::connect(sub, &QMenu::aboutToShow, router_.get(),
                       [child] { child->raiseMenuClick(); });
    } else {
      action = menu->addAction(menuText(*child));
      if (!popup) {
        QObject::connect(action, &QAction::triggered, router_.get(),
                         [child] { input().clickMenu(*child); });
      }
    }
    action->setCheckable(child->checked());
    action->setChecked(child->checked());
    action->setEnabled(child->enabled());
    action->setVisible(child->visible());
    if (popup) {
      if (chosen) (*chosen)[action] = child;
    } else {
      actions_[child] = action;
    }
  }
}

void QtBackend::rebuildMenuBar(Form& form) {
  auto it = windows_.find(&form);
  if (it == windows_.end() || !it->second.main) return;
  const std::vector<MenuItem*> top = menuBar(form);
  QMainWindow* main = it->second.main;
  if (top.empty() && !main->menuWidget()) return;
  QMenuBar* bar = main->menuBar();
  for (QAction* a : bar->actions()) {
    bar->removeAction(a);
    if (QMenu* m = a->menu()) m->deleteLater();
  }
  for (auto a = actions_.begin(); a != actions_.end();) {
    if (a->first->form() == &form) {
      a = actions_.erase(a);
    } else {
      ++a;
    }
  }
  for (MenuItem* item : top) {
    auto* menu = new QMenu(menuText(*item), bar);
    QObject::connect(menu, &QMenu::aboutToShow, router_.get(), [item] {
      if (item->available()) item->raiseMenuClick();
    });
    fillMenu(menu, *item, false, nullptr);
    QAction* action = bar->addMenu(menu);
    action->setEnabled(item->enabled());
    action->setVisible(item->visible());
    actions_[item] = action;
  }
}

void QtBackend::scheduleMenuRebuild(Form& form) {
  if (std::find(menuRebuildsPending_.begin(), menuRebuildsPending_.end(), &form) !=
      menuRebuildsPending_.end()) {
    return;
  }
  menuRebuildsPending_.push_back(&form);
  // Rebuilt once after a run of array loads, before the user can open a menu.
  QTimer::singleShot(0, router_.get(), [this, f = &form] {
    auto pending = std::find(menuRebuildsPending_.begin(), menuRebuildsPending_.end(), f);
    if (pending == menuRebuildsPending_.end()) return;
    menuRebuildsPending_.erase(pending);
    rebuildMenuBar(*const_cast<Form*>(f));
  });
}

void QtBackend::syncMenuItem(MenuItem& item) {
  QAction* action = actionOf(item);
  if (!action) {
    if (Form* f = item.form(); f && windows_.count(f)) scheduleMenuRebuild(*f);
    return;
  }
  ++syncing_;
  if (action->menu() && !item.parentMenu()) {
    action->setText(toQt(item.caption()));
  } else {
    action->setText(menuText(item));
  }
  action->setCheckable(item.checked());
  action->setChecked(item.checked());
  action->setEnabled(item.enabled());
  action->setVisible(item.visible());
  --syncing_;
  // An item that became a submenu (or stopped being one) needs new widgets.
  if (item.parentMenu() && (action->menu() != nullptr) != !item.items().empty()) {
    if (Form* f = item.form()) scheduleMenuRebuild(*f);
  }
}

void QtBackend::popupMenu(MenuItem& menu, Form& form, Twips x, Twips y) {
  QWidget* client = widgetOf(form);
  QMenu popup(client);
  std::unordered_map<QAction*, MenuItem*> chosen;
  fillMenu(&popup, menu, true, &chosen);
  if (popup.isEmpty()) return;
  const QPoint at = client ? client->mapToGlobal(QPoint(px(x), px(y))) : QCursor::pos();
  QAction* action = popup.exec(at);
  if (!action) return;
  auto it = chosen.find(action);
  if (it == chosen.end() || !under(menu, it->second)) return;
  // The submenus on the way got their Click as they opened; the same rule as the headless
  // backend decides whether the item may still be chosen.
  MenuItem* item = it->second;
  if (choosableInPopup(menu, *item)) item->raiseMenuClick();
}

}  // namespace kel::platform
