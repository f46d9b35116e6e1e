// Superposition sources over the base-value getters of a check type.
#include "extremes/result_sources.h"

#include <cstring>

#include "base/allocation.h"
#include "extremes/lc_model.h"
#include "extremes/nw_model.h"

namespace {

int Deliver(const ResultSource* source, ResultGetter plain, ResultNodeGetter node, int number, int index,
            AppResultView* out) {
  const int n = source->ops->count;
  std::memset(source->buffer, 0, sizeof(double) * static_cast<std::size_t>(source->rows) * static_cast<std::size_t>(n));
  const int got = source->point < 0 ? plain(number, index, source->ops->user, source->buffer)
                                    : node(number, index, source->point, source->ops->user, source->buffer);
  if (!got) return 0;
  *out = AppResultView{source->buffer, source->rows, n, n};
  return 1;
}

int Node_Single_Source(const LcLastfall* load_case, void* user, AppResultView* out) {
  const auto* source = static_cast<const ResultSource*>(user);
  if (load_case == nullptr) return 0;
  return Deliver(source, source->ops->get_single, source->ops->node_single, load_case->head.id, load_case->head.sub,
                 out);
}

int Node_Collective_Source(const NwLastkollektiv* load_collective, void* user, AppResultView* out) {
  const auto* source = static_cast<const ResultSource*>(user);
  if (load_collective == nullptr) return 0;
  return Deliver(source, source->ops->get_collective, source->ops->node_collective, load_collective->head.id,
                 load_collective->head.sub, out);
}

}  // namespace

int Init_Result_Source(ResultSource* source, const ResultGetterOps* ops, int n_pnt, int point) {
  if (source == nullptr) return 0;
  *source = ResultSource{ops, point, point < 0 ? n_pnt : 1, nullptr};
  if (ops == nullptr || ops->count < 1 || source->rows < 1) return 0;
  source->buffer = static_cast<double*>(QWTCalloc(__FILE__, __LINE__, "null", static_cast<std::size_t>(source->rows),
                                                  sizeof(double) * static_cast<std::size_t>(ops->count)));
  return source->buffer != nullptr ? 1 : 0;
}

void Free_Result_Source(ResultSource* source) {
  if (source != nullptr) Free_And_Null(&source->buffer);
}

Lastfall_Source Result_Single_Source(const ResultSource* source) {
  if (source == nullptr || source->ops == nullptr) return nullptr;
  return (source->point < 0 ? source->ops->get_single != nullptr : source->ops->node_single != nullptr)
             ? Node_Single_Source
             : nullptr;
}

Lastkollektiv_Source Result_Collective_Source(const ResultSource* source) {
  if (source == nullptr || source->ops == nullptr) return nullptr;
  return (source->point < 0 ? source->ops->get_collective != nullptr
                            : source->ops->node_collective != nullptr)
             ? Node_Collective_Source
             : nullptr;
}
