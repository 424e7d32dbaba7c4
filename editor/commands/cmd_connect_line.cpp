/*
 * Builds the joined line and looks up both places before changing the tree, so a failure leaves
 * both lines where they were. The constructor carries out the join, and redo runs the same step
 * again. The stored indexes fit only the tree as it was then, so undo and redo must alternate.
 */
#include "editor/commands/cmd_connect_line.h"

#include <utility>

#include "editor/commands/command_codes.h"
#include "editor/geometry/line_edit/line_edit_connect.h"

namespace quillet {

Creation<CmdConnectLine> CmdConnectLine::Perform(Model& first, Model& second) {
  LineJoin join = JoinLines(first, second);
  if (join.code != LineEditCode::Done)
    return Creation<CmdConnectLine>::Failure(static_cast<uint8_t>(join.code));
  std::array<Place, 2> places{Place{first.parent(), &first, -1}, Place{second.parent(), &second, -1}};
  for (Place& place : places) {
    place.index = place.parent ? place.parent->indexOfChild(place.line) : -1;
    if (place.index < 0) return Creation<CmdConnectLine>::Failure(kCodeNotInParent);
  }
  return Creation<CmdConnectLine>::Success(
      std::unique_ptr<CmdConnectLine>(new CmdConnectLine(places, std::move(join.joined))));
}

// The reference is declared before the owning pointer, so it is bound before `joined` is moved
// from.
CmdConnectLine::CmdConnectLine(const std::array<Place, 2>& places, std::unique_ptr<Model> joined)
    : places_(places), joined_(*joined), outsideJoined_(std::move(joined)) {
  const Place& a = places_[0];
  const Place& b = places_[1];
  // A's index once B has left the same group in front of it.
  joinedIndex_ = a.parent == b.parent && b.index < a.index ? a.index - 1 : a.index;
  Join();
}

void CmdConnectLine::Join() {
  for (std::size_t i = 0; i < places_.size(); ++i) {
    outsideLines_[i] = places_[i].parent->removeChild(places_[i].line).child;
  }
  places_[0].parent->insertChild(std::move(outsideJoined_), joinedIndex_);
}

void CmdConnectLine::undo() {
  outsideJoined_ = places_[0].parent->removeChild(&joined_).child;
  const std::size_t lower = places_[1].index < places_[0].index ? 1 : 0;
  // Lines from 1 and 3 go back in that order, so that the line at 1 is in place again when 3 is
  // counted.
  for (const std::size_t i : {lower, 1 - lower}) {
    places_[i].parent->insertChild(std::move(outsideLines_[i]), places_[i].index);
  }
}

void CmdConnectLine::redo() { Join(); }

}  // namespace quillet
