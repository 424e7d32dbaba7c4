#include "convlib/strokes/stroke_order.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "convlib/strokes/conv_status.h"
#include "convlib/strokes/join_index.h"
#include "convlib/strokes/nearest_end_index.h"
#include "convlib/strokes/stroke_attribute.h"
#include "convlib/strokes/stroke_writer.h"

namespace farrow {
namespace {

[[noreturn]] void Broken() { RaiseStatus(FARROW3_STATUS_BROKEN_STROKES); }

// Splits the points into fill-line points and strokes of the others.
TStrokeList CollectStrokes(const TMcVect* points, std::size_t count, std::vector<TMcVect>& fillLines) {
  TStrokeList list;
  list.points.reserve(count);
  bool inside = false;
  uint32_t first = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const TMcVect point = points[i];
    if (IsFillLine(point.attribute)) {
      fillLines.push_back(point);
      continue;
    }
    const auto index = static_cast<uint32_t>(list.points.size());
    switch (PositionOf(point.attribute)) {
      case StrokePosition::First:
        if (inside) Broken();
        inside = true;
        first = index;
        break;
      case StrokePosition::Last:
        if (!inside) Broken();
        inside = false;
        list.strokes.push_back({first, index});
        break;
      case StrokePosition::Inner:
      case StrokePosition::None:
        if (!inside) continue;  // belongs to no stroke of its kind
        break;
    }
    list.points.push_back(point);
  }
  if (inside) Broken();
  return list;
}

// The directional key: the stroke's largest or smallest x or y, all points.
int32_t SortKey(const TStrokeList& list, const TStrokeRef& stroke, OrderType order) {
  int32_t key = order == OrderType::RightToLeft || order == OrderType::TopToBottom ? INT32_MIN : INT32_MAX;
  for (uint32_t i = stroke.first; i <= stroke.last; ++i) {
    const TMcVect& p = list.points[i];
    switch (order) {
      case OrderType::RightToLeft: key = std::max<int32_t>(key, p.x); break;
      case OrderType::LeftToRight: key = std::min<int32_t>(key, p.x); break;
      case OrderType::TopToBottom: key = std::max<int32_t>(key, p.y); break;
      default: key = std::min<int32_t>(key, p.y); break;
    }
  }
  return key;
}

// Each stroke is written from the end the direction starts at.
bool ReversedFor(const TMcVect& first, const TMcVect& last, OrderType order) {
  switch (order) {
    case OrderType::RightToLeft: return first.x < last.x;
    case OrderType::LeftToRight: return last.x < first.x;
    case OrderType::TopToBottom: return first.y < last.y;
    default: return last.y < first.y;
  }
}

void SortDirectional(TStrokeList& list, OrderType order) {
  const bool descending = order == OrderType::RightToLeft || order == OrderType::TopToBottom;
  std::vector<std::pair<int32_t, TStrokeRef>> keyed;
  keyed.reserve(list.strokes.size());
  for (TStrokeRef stroke : list.strokes) {
    stroke.reversed = ReversedFor(list.points[stroke.first], list.points[stroke.last], order);
    keyed.emplace_back(SortKey(list, stroke, order), stroke);
  }
  std::stable_sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) {
    return descending ? a.first > b.first : a.first < b.first;
  });
  for (std::size_t i = 0; i < keyed.size(); ++i) list.strokes[i] = keyed[i].second;
}

void WriteSeparately(const TStrokeList& list, TStrokeWriter& writer) {
  for (const TStrokeRef& stroke : list.strokes) writer.Write(stroke, stroke.reversed);
}

// Nearest-neighbour order: a touching stroke continues the chain.
void WriteTouchingJoined(const TStrokeList& list, TStrokeWriter& writer) {
  for (const TStrokeRef& stroke : list.strokes) {
    if (stroke.touching && writer.CanJoin(list.StartOf(stroke))) {
      writer.Join(stroke, stroke.reversed);
    } else {
      writer.Write(stroke, stroke.reversed);
    }
  }
}

// The other orders: every chain starts with the next stroke not yet written
// and takes up the strokes found by the look.
void WriteChains(const TStrokeList& list, OrderType order, TStrokeWriter& writer) {
  TJoinIndex index(list, order);
  std::vector<uint8_t> written(list.strokes.size(), 0);
  for (uint32_t start = 0; start < list.strokes.size(); ++start) {
    if (written[start]) continue;
    writer.Write(list.strokes[start], list.strokes[start].reversed);
    written[start] = 1;
    index.Remove(start);
    uint32_t from = start + 1;
    while (const auto match = index.Find(writer.ChainEnd(), from)) {
      writer.Join(list.strokes[match->stroke], match->backwards);
      written[match->stroke] = 1;
      index.Remove(match->stroke);
      // The file order looks again from the first stroke not yet written
      // (every one before `start` is); the directions go on after the match.
      from = order == OrderType::File ? start + 1 : match->stroke + 1;
    }
  }
}

// Nearest-neighbour order of `list.strokes`: rearranges them and sets their
// `reversed` and `touching` marks.
void OrderNearest(TStrokeList& list) {
  const auto count = static_cast<uint32_t>(list.strokes.size());
  // End 2s is the first point of stroke s, 2s + 1 its last; the key is the
  // stroke's current place times two plus that bit, so the earlier stroke
  // and then its first point win ties.
  std::vector<TNearestEndIndex::TEnd> ends(2 * std::size_t{count});
  for (uint32_t s = 0; s < count; ++s) {
    const TMcVect& first = list.points[list.strokes[s].first];
    const TMcVect& last = list.points[list.strokes[s].last];
    ends[2 * s] = {first.x, first.y, 2 * s};
    ends[2 * s + 1] = {last.x, last.y, 2 * s + 1};
  }
  TNearestEndIndex index(ends);
  std::vector<uint32_t> placeOf(count), strokeAt(count);
  for (uint32_t s = 0; s < count; ++s) placeOf[s] = strokeAt[s] = s;
  std::vector<TStrokeRef> ordered(count);
  int32_t x = 0, y = 0;
  for (uint32_t place = 0; place < count; ++place) {
    const auto found = index.Nearest(x, y);
    // Every end left counts as far: the first stroke left wins with its first point.
    const uint32_t end = found ? found->end : 2 * strokeAt[place];
    const uint32_t picked = end / 2;
    // The picked stroke takes this place; the one that stood here moves to
    // the picked stroke's old place.
    const uint32_t displaced = strokeAt[place];
    const uint32_t oldPlace = placeOf[picked];
    strokeAt[oldPlace] = displaced;
    placeOf[displaced] = oldPlace;
    strokeAt[place] = picked;
    placeOf[picked] = place;
    index.Remove(2 * picked);
    index.Remove(2 * picked + 1);
    if (displaced != picked) {
      index.SetKey(2 * displaced, 2 * oldPlace);
      index.SetKey(2 * displaced + 1, 2 * oldPlace + 1);
    }
    TStrokeRef stroke = list.strokes[picked];
    stroke.reversed = (end & 1) != 0;
    stroke.touching = place > 0 && found && found->distance == 0;
    ordered[place] = stroke;
    const TMcVect& farEnd = list.EndOf(stroke);
    x = farEnd.x;
    y = farEnd.y;
  }
  list.strokes = std::move(ordered);
}

}  // namespace

OrderType OrderTypeFrom(int32_t raw) {
  return raw >= FARROW3_ORDER_FILE && raw <= FARROW3_ORDER_BOTTOM_TO_TOP ? static_cast<OrderType>(raw)
                                                                         : OrderType::File;
}

std::size_t OrderAndJoinStrokes(TMcVect* points, std::size_t count, OrderType order, bool join) {
  std::vector<TMcVect> output;
  output.reserve(count);
  TStrokeList list = CollectStrokes(points, count, output);
  TStrokeWriter writer(list, output);
  switch (order) {
    case OrderType::File: break;
    case OrderType::Nearest: OrderNearest(list); break;
    default: SortDirectional(list, order); break;
  }
  if (!join) {
    WriteSeparately(list, writer);
  } else if (order == OrderType::Nearest) {
    WriteTouchingJoined(list, writer);
  } else {
    WriteChains(list, order, writer);
  }
  std::copy(output.begin(), output.end(), points);
  return output.size();
}

}  // namespace farrow
