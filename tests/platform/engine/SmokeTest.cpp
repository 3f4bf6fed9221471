/*
 * Checks that an engine holding one object runs three frames.
 */
#include "tests/support/EngineFixture.h"
#include "platform/engine/GameObject.h"
using namespace engine;
class Smoke : public testsupport::EngineFixture {};
TEST_F(Smoke, RunsFrames) { GameObject::Create("a"); Frames(3); }
