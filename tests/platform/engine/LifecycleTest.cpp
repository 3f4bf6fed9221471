// Lifecycle order, frame order, activation and destruction of objects and components.
#include <gtest/gtest.h>

#include "platform/engine/Assets.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Builds small scenes, advances them frame by frame and compares the hook calls they produce with
// an expected sequence, mostly as one joined string. Recorder and the local behaviours report
// through Note, which appends to the fixture's journal by way of this file-wide pointer; SetUp
// sets it and TearDown clears it, so a hook that runs outside that window writes nothing. A test
// creates its objects, often clears the journal to drop the setup entries, calls Frames and then
// reads the text. A label is read when a hook runs, so setting it late leaves the earlier entries
// under the default name.
testsupport::Journal* g_journal = nullptr;

void Note(const std::string& s) {
  if (g_journal) g_journal->Add(s);
}

// Writes one entry per hook in the form label.Hook, so the joined journal shows both which object
// ran and in what order.
class Recorder : public Behaviour {
 public:
  std::string label = "r";
  int configured = 0;       // set by a template before Awake
  // Stays -1 until Awake runs, then holds the value of configured that Awake found. That tells
  // apart "not awake yet", "awake too early" (0) and "awake after setup".
  int seenInAwake = -1;
  void Awake() override {
    seenInAwake = configured;
    Note(label + ".Awake");
  }
  void OnEnable() override { Note(label + ".OnEnable"); }
  void Start() override { Note(label + ".Start"); }
  void Update() override { Note(label + ".Update"); }
  void LateUpdate() override { Note(label + ".LateUpdate"); }
  void OnDisable() override { Note(label + ".OnDisable"); }
  void OnDestroy() override { Note(label + ".OnDestroy"); }
};

class LifecycleTest : public testsupport::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    g_journal = &journal;
  }
  void TearDown() override {
    // Cleared before the base teardown, so a hook that runs while the fixture is taken down meets
    // the null check in Note instead of writing to the journal.
    g_journal = nullptr;
    EngineFixture::TearDown();
  }
  // On an active object Awake and OnEnable have run by the time AddComponent returns, still under
  // the label "r". Clearing the journal drops those two entries, and also everything noted before
  // the call. Start is still pending afterwards and comes with the next frame.
  Recorder* Make(const std::string& label, Transform* parent = nullptr) {
    auto* go = GameObject::Create(label, parent);
    auto* r = go->AddComponent<Recorder>();
    r->label = label;
    journal.Clear();
    return r;
  }
};

TEST_F(LifecycleTest, OrderOfHooksThroughAComponentsLife) {
  auto* go = GameObject::Create("a");
  auto* r = go->AddComponent<Recorder>();  // Awake and OnEnable at once on an active object
  r->label = "a";
  Frames(1);
  // Going inactive and active again brings one OnDisable and one OnEnable, but no second Awake or
  // Start: those two happen once in a component's life.
  go->SetActive(false);
  go->SetActive(true);
  Frames(1);
  // Destroy only marks the object. It still gets the Update and LateUpdate of the next frame, and
  // OnDisable and OnDestroy follow when that frame ends.
  Destroy(go);
  Frames(1);
  // The label was set after AddComponent, so the first two entries carry the default.
  EXPECT_EQ(journal.Joined(),
            "r.Awake, r.OnEnable, a.Start, a.Update, a.LateUpdate, a.OnDisable, a.OnEnable, "
            "a.Update, a.LateUpdate, a.Update, a.LateUpdate, a.OnDisable, a.OnDestroy");
}

TEST_F(LifecycleTest, TemplateCopyInstantiatedInactiveIsConfiguredBeforeAwakeWhichWaitsForActivation) {
  Template tmpl{"Test/Inactive", [](Transform* parent) {
                  auto* root = GameObject::Create("copy", parent);
                  // Deactivated before the component is added, so Awake stays pending even after
                  // the factory has returned and the settings below are in place first.
                  root->SetActive(false);
                  auto* r = root->AddComponent<Recorder>();
                  r->label = "copy";
                  r->configured = 42;
                  return root;
                }};
  GameObject* copy = Assets::Instantiate(tmpl);
  auto* r = copy->GetComponent<Recorder>();
  Frames(2);
  EXPECT_TRUE(journal.entries().empty()) << journal.Joined();
  EXPECT_EQ(r->configured, 42);  // usable by a hook on the inactive copy
  // Activation runs Awake and OnEnable inside this call, without waiting for a frame. Start is
  // left to the next frame, ahead of the first Update.
  copy->SetActive(true);
  EXPECT_EQ(journal.Joined(), "copy.Awake, copy.OnEnable");
  EXPECT_EQ(r->seenInAwake, 42);
  Frames(1);
  EXPECT_TRUE(journal.InOrder({"copy.Start", "copy.Update"}));
}

TEST_F(LifecycleTest, ActiveTemplateWakesAfterTheFactoryReturned) {
  Template tmpl{"Test/Active", [](Transform* parent) {
                  auto* root = GameObject::Create("root", parent);
                  // The root is active, yet Awake does not run here as it would outside a
                  // template: Instantiate holds it back until the factory is done. A seenInAwake
                  // of 7 instead of 0, and the labels "root" and "child" instead of "r", depend on
                  // that.
                  auto* r = root->AddComponent<Recorder>();
                  r->label = "root";
                  r->configured = 7;
                  auto* child = GameObject::Create("child", root->transform())->AddComponent<Recorder>();
                  child->label = "child";
                  return root;
                }};
  auto* host = GameObject::Create("host");
  GameObject* copy = Assets::Instantiate(tmpl, host->transform());
  EXPECT_EQ(copy->transform()->parent(), host->transform());
  EXPECT_EQ(copy->GetComponent<Recorder>()->seenInAwake, 7);
  // Hooks run object by object with the parent first: the root gets both Awake and OnEnable before
  // the child gets its Awake.
  EXPECT_EQ(journal.Joined(), "root.Awake, root.OnEnable, child.Awake, child.OnEnable");
}

TEST_F(LifecycleTest, ComponentEnabledDuringUpdateStartsAndUpdatesNextFrame) {
  struct Enabler : Behaviour {
    Recorder* target = nullptr;
    void Update() override {
      // Acts once: after the first call the target is enabled and the branch is skipped, so the
      // second frame adds no "enabled" entry.
      if (target && !target->enabled()) {
        Note("enabled");
        target->SetEnabled(true);
      }
    }
  };
  auto* late = Make("late");
  // No frame has run since Make, so Start has not been called yet and is still owed when the
  // component is enabled again.
  late->SetEnabled(false);
  auto* e = GameObject::Create("e")->AddComponent<Enabler>();
  e->target = late;
  journal.Clear();
  Frames(1);
  // OnEnable runs inside SetEnabled, but the component joins neither the Update nor the LateUpdate
  // of the frame under way; its pending Start waits as well.
  EXPECT_EQ(journal.Joined(), "enabled, late.OnEnable");
  journal.Clear();
  Frames(1);
  EXPECT_EQ(journal.Joined(), "late.Start, late.Update, late.LateUpdate");
}

TEST_F(LifecycleTest, DisabledComponentAwakesButIsNotEnabledOrStarted) {
  {
    BuildScope scope;  // keep Awake until the component is configured
    auto* go = GameObject::Create("d");
    auto* r = go->AddComponent<Recorder>();
    r->label = "d";
    r->SetEnabled(false);
  }
  Frames(2);
  // Awake needs only an active object, while OnEnable and Start also need the component itself to
  // be enabled.
  EXPECT_EQ(journal.Joined(), "d.Awake");
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheSubtreeAndDestroyingItDestroysChildren) {
  auto* parent = Make("p");
  auto* child = Make("c", parent->transform());
  // A Ref turns false once its target is destroyed, so these can be tested after the frame in
  // which the raw pointers stop being usable.
  Ref<Recorder> childRef(child);
  Ref<GameObject> childObject(child->gameObject());
  Frames(1);
  journal.Clear();
  parent->gameObject()->SetActive(false);
  EXPECT_EQ(journal.Joined(), "p.OnDisable, c.OnDisable");
  // activeSelf is the child's own flag and is left alone; activeInHierarchy also takes the
  // inactive parent into account.
  EXPECT_TRUE(child->gameObject()->activeSelf());
  EXPECT_FALSE(child->gameObject()->activeInHierarchy());
  journal.Clear();
  Destroy(parent->gameObject());
  EXPECT_TRUE(childRef);  // deferred to the end of the frame
  Frames(1);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(childObject);
  // There is no OnDisable here because deactivating the parent already caused it, before the
  // journal was cleared.
  EXPECT_EQ(journal.Joined(), "p.OnDestroy, c.OnDestroy");
  EXPECT_EQ(Engine().scene().objectCount(), 0u);
}

TEST_F(LifecycleTest, ThrowingUpdateStopsNeitherOtherComponentsNorTheFrame) {
  struct Thrower : Behaviour {
    void Update() override { throw std::runtime_error("update failed"); }
  };
  ExpectErrors();
  Make("before");
  // Created between the two recorders, so the test covers a component made before the failing one
  // and one made after it.
  GameObject::Create("t")->AddComponent<Thrower>();
  auto* after = GameObject::Create("after")->AddComponent<Recorder>();
  after->label = "after";
  journal.Clear();
  Frames(2);
  EXPECT_EQ(journal.Count("before.Update"), 2u);
  EXPECT_EQ(journal.Count("after.Update"), 2u);
  EXPECT_EQ(journal.Count("after.LateUpdate"), 2u);
  // One entry per frame: a throw does not disable the component, which runs and fails again in the
  // second frame.
  EXPECT_EQ(log.Count("update failed"), 2u);
  EXPECT_EQ(Time::frameCount(), 2u);
}

TEST_F(LifecycleTest, FrameOrderOfUpdateRoutinesLateUpdateEndOfFrameAndDestruction) {
  struct Ordered : Behaviour {
    Routine NextFrameLoop() {
      for (;;) {
        co_await Wait::NextFrame();
        Note("routine");
      }
    }
    Routine EndOfFrameLoop() {
      for (;;) {
        co_await Wait::EndOfFrame();
        Note("endOfFrame");
      }
    }
    void Start() override {
      // Both loops wait before their first Note, so starting them writes nothing; each later
      // resumption writes one entry.
      StartRoutine(NextFrameLoop());
      StartRoutine(EndOfFrameLoop());
    }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
  };
  GameObject::Create("o")->AddComponent<Ordered>();
  struct Dying : Behaviour {
    void OnDisable() override { Note("victim.OnDisable"); }
    void OnDestroy() override { Note("victim.OnDestroy"); }
  };
  auto* victim = GameObject::Create("victim")->AddComponent<Dying>();
  // Gets Start and the first waits out of the way, so that the frame recorded below is a regular
  // one with each phase in it.
  Frames(1);
  journal.Clear();
  Destroy(victim->gameObject());
  Frames(1);
  EXPECT_EQ(journal.Joined(), "Update, routine, LateUpdate, endOfFrame, victim.OnDisable, victim.OnDestroy");
}

TEST_F(LifecycleTest, FindsObjectsAndComponentsByNamePathAndType) {
  auto* root = GameObject::Create("Root");
  auto* a = GameObject::Create("A", root->transform());
  auto* b = GameObject::Create("B", a->transform());
  b->AddComponent<Recorder>();
  b->tag = "Player";
  b->layer = 5;
  EXPECT_EQ(GameObject::Find("B"), b);
  EXPECT_EQ(GameObject::Find("Root/A/B"), b);
  // The path is relative to the transform it is called on and so leaves out "Root", while
  // GameObject::Find above takes the path from the top.
  EXPECT_EQ(root->transform()->Find("A/B"), b->transform());
  EXPECT_EQ(GameObject::FindWithTag("Player"), b);
  EXPECT_NE(root->GetComponentInChildren<Recorder>(), nullptr);
  // B's own flag stays set, but B is now inactive in the hierarchy. The lookups below skip it
  // unless they are passed true, which includes inactive objects.
  a->SetActive(false);
  EXPECT_EQ(GameObject::Find("B"), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
  EXPECT_NE(root->GetComponentInChildren<Recorder>(true), nullptr);
  // The search starts at b itself, which carries the Recorder, so the null result comes from its
  // inactive state and not from a missing component.
  EXPECT_EQ(b->GetComponentInParent<Recorder>(), nullptr);
  EXPECT_NE(b->GetComponentInParent<Recorder>(true), nullptr);
  EXPECT_EQ(Engine().scene().FindObjectOfType<Recorder>(), nullptr);
  EXPECT_NE(Engine().scene().FindObjectOfType<Recorder>(true), nullptr);
}

}  // namespace
