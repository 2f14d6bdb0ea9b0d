/*
 * Reads JSON into described records, writes it back and checks what becomes of members that no
 * schema names. A record with an UnknownMembers field keeps them for the next write; one without
 * it reports a problem to the Reader.
 */
#include <gtest/gtest.h>

#include "engine/scene/Schema.h"

namespace engine {
namespace {

struct Cell {
  static void Describe(Schema<Cell>& schema) { schema.Field("x", &Cell::x); }
  // The defaulted comparison takes in unknownMembers too, so that type has to count as equal
  // whatever it holds.
  bool operator==(const Cell&) const = default;
  int x = 0;
  UnknownMembers unknownMembers;
};

/// Refuses what it does not know, as a template does.
struct Strict {
  static void Describe(Schema<Strict>& schema) { schema.Field("y", &Strict::y); }
  int y = 0;
};

struct Base {
  int level = 0;
  // Sits in the base, so Piece shows that an inherited store is found as well.
  UnknownMembers unknownMembers;
};

struct Piece : Base {
  static void Describe(Schema<Piece>& schema) {
    schema.Field("level", &Piece::level);
    schema.Field("cells", &Piece::cells);
    schema.Field("strict", &Piece::strict);
  }
  std::vector<Cell> cells;
  Strict strict;
};

TEST(UnknownMembers, AreKeptAtEveryDepthThatHoldsThemAndWrittenBackAfterTheKnownOnes) {
  const Json stored = Json::Parse(R"({"level": 2, "glow": {"hue": [1]}, "cells": [{"x": 1, "z": null}, {"x": 2}]})");
  Piece piece;
  Reader reader;
  ClassOf<Piece>().Read(&piece, stored, reader);
  EXPECT_TRUE(reader.problems.empty());
  // The null is kept as a value, not taken for a missing member.
  EXPECT_EQ(piece.cells.at(0).unknownMembers.Dump(), R"({"z":null})");
  EXPECT_EQ(ClassOf<Piece>().Write(&piece).Dump(),
            R"({"level":2,"cells":[{"x":1,"z":null},{"x":2}],"strict":{"y":0},"glow":{"hue":[1]}})");
  // What this version does not know plays no part in what a value is.
  EXPECT_EQ(piece.cells.at(0), Cell{.x = 1});

  Piece copy;
  ClassOf<Piece>().Copy(&copy, &piece);
  // A copy has to carry the unknown members along, or saving it would lose them.
  EXPECT_EQ(ClassOf<Piece>().Write(&copy), ClassOf<Piece>().Write(&piece));
}

TEST(UnknownMembers, ARecordWithoutThemOrAKnownMemberOfTheWrongTypeIsStillAProblem) {
  for (const char* stored : {R"({"strict": {"y": 1, "z": 2}})", R"({"cells": [{"x": "one", "z": 2}]})"}) {
    SCOPED_TRACE(stored);
    Piece piece;
    Reader reader;
    ClassOf<Piece>().Read(&piece, Json::Parse(stored), reader);
    // In the first, Strict has nowhere to keep z. In the second, z is kept and only the text in x
    // is a problem.
    EXPECT_EQ(reader.problems.size(), 1u);
  }
}

}  // namespace
}  // namespace engine
