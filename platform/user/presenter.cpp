#include "platform/user/presenter.h"

#include "platform/core/displaymsgbox.h"
#include "platform/user/dialogs/messageboxwindow.h"

namespace lxuser {
namespace {

std::unique_ptr<Presenter>& Current() {
  static std::unique_ptr<Presenter> presenter;
  return presenter;
}

}  // namespace

Presenter* CurrentPresenter() { return Current().get(); }

void SetPresenter(std::unique_ptr<Presenter> presenter) {
  Current() = std::move(presenter);
  // Where the windows are seen, so are the message boxes.
  SetDisplayMessageBox(Current() ? MessageBoxHandler(ShowMessageBoxWindow) : MessageBoxHandler());
}

}  // namespace lxuser
