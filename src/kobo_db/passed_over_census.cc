/*
 * Tallies rows by content id, using a linearly probed hash index whose slots refer to entries by
 * position plus one. Each added row finds or creates its book's entry, then raises one count.
 * Sorting happens only on reading out, over a separate list of positions, so the index stays
 * valid.
 */
#include "kobo_db/passed_over_census.h"

#include <algorithm>

namespace lumbra {

std::uint32_t PassedOverCensus::find_or_add(std::string_view content_id) {
  if (last_ != 0 && id_of(entries_[last_ - 1]) == content_id) return last_;
  // Keeps half the slots empty so that probing ends: with 32 books in 64 slots, 66 > 64 doubles
  // them, even if the id is already known.
  if ((entries_.size() + 1) * 2 > slots_.size()) grow_index();
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t slot = std::hash<std::string_view>{}(content_id) & mask;; slot = (slot + 1) & mask) {
    if (slots_[slot] == 0) {
      // The offset is the end of ids_ before the append below.
      entries_.push_back({static_cast<std::uint32_t>(ids_.size()), static_cast<std::uint32_t>(content_id.size()), {}, 0});
      ids_.append(content_id);
      slots_[slot] = static_cast<std::uint32_t>(entries_.size());
      return slots_[slot];
    }
    if (id_of(entries_[slots_[slot] - 1]) == content_id) return slots_[slot];
  }
}

void PassedOverCensus::grow_index() {
  // Sizes stay powers of two, as the mask requires.
  std::vector<std::uint32_t> slots(std::max<std::size_t>(64, slots_.size() * 2), 0);
  const std::size_t mask = slots.size() - 1;
  for (std::uint32_t index = 1; index <= entries_.size(); ++index) {
    std::size_t slot = std::hash<std::string_view>{}(id_of(entries_[index - 1])) & mask;
    while (slots[slot] != 0) slot = (slot + 1) & mask;
    slots[slot] = index;
  }
  slots_ = std::move(slots);
}

void PassedOverCensus::add(std::string_view content_id, std::int64_t cause) {
  last_ = find_or_add(content_id);
  Entry& entry = entries_[last_ - 1];
  // A cause above 2 raises no count, though its book is still entered.
  if (cause < 0) {
    ++entry.scanned;
  } else if (cause < 3) {
    ++entry.counts[static_cast<std::size_t>(cause)];
  }
}

void PassedOverCensus::for_each_sorted(const std::function<void(const Book&)>& visit) const {
  std::vector<std::uint32_t> order(entries_.size());
  for (std::uint32_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(),
            [&](std::uint32_t a, std::uint32_t b) { return id_of(entries_[a]) < id_of(entries_[b]); });
  for (const std::uint32_t index : order) {
    const Entry& entry = entries_[index];
    visit({id_of(entry), entry.counts, entry.scanned});
  }
}

}  // namespace lumbra
