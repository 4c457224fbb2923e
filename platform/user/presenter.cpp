#include "platform/user/presenter.h"

namespace lxuser {
namespace {

std::unique_ptr<Presenter>& Current() {
  static std::unique_ptr<Presenter> presenter;
  return presenter;
}

}  // namespace

Presenter* CurrentPresenter() { return Current().get(); }
void SetPresenter(std::unique_ptr<Presenter> presenter) { Current() = std::move(presenter); }

}  // namespace lxuser
