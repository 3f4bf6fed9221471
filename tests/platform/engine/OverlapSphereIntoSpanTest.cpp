// The overlap sphere written into a caller's span: the same colliders as the overlap that
// returns a list, in the same (creation) order, cut to the span's length, under every mask,
// trigger rule and hidden collider.
#include <array>
#include <string>
#include <vector>

#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Places a handful of colliders around the origin, queries them with a sphere of radius 1, and
// compares the overlap that fills a caller's array with the one that returns a list. The fixture
// builds the same scene before a test runs; the parameterised test then hides something or changes
// the trigger rule and checks both overlaps against a written list of names. Two further tests cut
// the span short, down to no room at all. Order matters throughout, so results are compared as
// sequences and not as sets.
constexpr int Props = 8;

// The centres of A to D lie 1.2 or 1.4 from the origin, outside the query radius of 1, so they are
// found by the extent of their shapes. B is the one trigger, and B and C share layer 8, which lets
// a mask or trigger rule drop a known subset.
class OverlapIntoSpan : public testsupport::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    a = Box("A", {1.2f, 0, 0}, 0);
    b = GameObject::Create("B");
    b->layer = Props;
    b->transform()->SetPosition({-1.4f, 0, 0});
    b->AddComponent<SphereCollider>()->isTrigger = true;
    c = Box("C", {0, 1.2f, 0}, Props);
    d = Box("D", {0, -1.2f, 0}, 0);
    // A control beyond the sphere's reach: its name is in no expected list.
    Box("Far", {0, 0, 3}, 0);
    // A, made first, joins the physics list again after the others: list order is not
    // creation order.
    a->GetComponent<Collider>()->SetEnabled(false);
    a->GetComponent<Collider>()->SetEnabled(true);
  }

  GameObject* Box(const std::string& name, Vector3 at, int layer) {
    GameObject* go = GameObject::Create(name);
    go->layer = layer;
    go->transform()->SetPosition(at);
    go->AddComponent<BoxCollider>();
    return go;
  }

  // Takes a span so that the returned list and the caller's arrays go through the same conversion.
  // Entries are dereferenced, so pass just the filled part of a buffer.
  static std::vector<std::string> Names(std::span<Collider* const> colliders) {
    std::vector<std::string> names;
    for (auto* collider : colliders) names.push_back(collider->gameObject()->name);
    return names;
  }

  GameObject *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr;
};

struct QueryCase {
  const char* name;
  int mask;
  QueryTriggerInteraction triggers;
  bool globalHitsTriggers;
  // Applied after SetUp, so the hidden collider has already taken its place in the scene. One
  // value switches off a component, the other a whole object.
  enum { Shown, DisabledColliderOfC, InactiveA } hide;
  std::vector<std::string> expected;
};

class OverlapIntoSpanCases : public OverlapIntoSpan, public ::testing::WithParamInterface<QueryCase> {};

TEST_P(OverlapIntoSpanCases, HoldsWhatTheListingOverlapReturns) {
  const auto& q = GetParam();
  Physics::SetQueriesHitTriggers(q.globalHitsTriggers);
  if (q.hide == QueryCase::DisabledColliderOfC) c->GetComponent<Collider>()->SetEnabled(false);
  if (q.hide == QueryCase::InactiveA) a->SetActive(false);
  const auto listed = Physics::OverlapSphere({0, 0, 0}, 1.0f, q.mask, q.triggers);
  // Eight null slots against at most four expected hits: the slot at index count exists and shows
  // whether anything was written behind the results.
  std::array<Collider*, 8> buffer{};
  const int count = Physics::OverlapSphereNonAlloc({0, 0, 0}, 1.0f, buffer, q.mask, q.triggers);
  // An assert, not an expect, because the count is used below to slice and index the buffer.
  ASSERT_EQ(count, static_cast<int>(listed.size()));
  EXPECT_EQ(Names(std::span(buffer).first(static_cast<std::size_t>(count))), Names(listed));
  // Agreement between the two overlaps would also hold if both were wrong in the same way; the
  // written list rules that out.
  EXPECT_EQ(Names(listed), q.expected);
  EXPECT_EQ(buffer[static_cast<std::size_t>(count)], nullptr) << "nothing written past the count";
}

INSTANTIATE_TEST_SUITE_P(
    MasksTriggersAndHidden, OverlapIntoSpanCases,
    ::testing::Values(
        QueryCase{"Everything", Physics::AllLayers, QueryTriggerInteraction::UseGlobal, true, QueryCase::Shown, {"A", "B", "C", "D"}},
        QueryCase{"PropsLeftOut", ~(1 << Props), QueryTriggerInteraction::UseGlobal, true, QueryCase::Shown, {"A", "D"}},
        QueryCase{"PropsOnly", 1 << Props, QueryTriggerInteraction::UseGlobal, true, QueryCase::Shown, {"B", "C"}},
        QueryCase{"TriggersIgnored", Physics::AllLayers, QueryTriggerInteraction::Ignore, true, QueryCase::Shown, {"A", "C", "D"}},
        QueryCase{"GlobalRuleSkipsTriggers", Physics::AllLayers, QueryTriggerInteraction::UseGlobal, false, QueryCase::Shown, {"A", "C", "D"}},
        QueryCase{"TriggersCollideDespiteTheGlobalRule", Physics::AllLayers, QueryTriggerInteraction::Collide, false, QueryCase::Shown,
                  {"A", "B", "C", "D"}},
        QueryCase{"DisabledCollider", Physics::AllLayers, QueryTriggerInteraction::UseGlobal, true, QueryCase::DisabledColliderOfC, {"A", "B", "D"}},
        QueryCase{"InactiveObject", Physics::AllLayers, QueryTriggerInteraction::UseGlobal, true, QueryCase::InactiveA, {"B", "C", "D"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OverlapIntoSpan, AShortSpanHoldsTheEarliestCreated) {
  // Of the two on layer 8, one slot holds B, made before C.
  std::array<Collider*, 1> one{};
  // Two colliders match but the result is 1: it counts what was written, not what was found.
  EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 1.0f, one, 1 << Props), 1);
  EXPECT_EQ(one[0]->gameObject(), b);
  // A was made first but joined the list last: it still comes first.
  EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 1.0f, one), 1);
  EXPECT_EQ(one[0]->gameObject(), a);

  // Four colliders match, so spans of two and three must hold the first two and three names of A,
  // B, C, D.
  std::array<Collider*, 3> three{};
  std::array<Collider*, 2> two{};
  EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 1.0f, two), 2);
  EXPECT_EQ(Names(two), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 1.0f, three), 3);
  EXPECT_EQ(Names(three), (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(OverlapIntoSpan, NothingFoundOrNoRoomWritesNothing) {
  std::array<Collider*, 2> buffer{};
  EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, -5}, 1.0f, buffer), 0);
  EXPECT_EQ(buffer[0], nullptr);
  // The same sphere finds four colliders elsewhere in these tests, so the 0 here comes from the
  // lack of room.
  EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 1.0f, std::span<Collider*>{}), 0);
}

}  // namespace
