#pragma once

#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/combat/actors/CharacterActor.h"
#include "game/combat/pool/PoolingSystem.h"
#include "game/data/tables/CharacterData.h"
#include "support/GameFixture.h"
#include "support/Yard.h"

namespace grimvale {

MATCHER_P2(IsNear, point, slack, "") { return Distance(arg, point) <= slack; }

/// The baked yard with a pool, and the template "Fighter": a character of 100 health who walks 4 units a second and reaches 2.
class ArenaFixture : public GameFixture {
 protected:
  ArenaFixture() {
    tables.AddRows<CharacterData>(R"([{"ID": 990001, "Key": "Fighter", "Health": 100, "MovementSpeed": 400, "AttackRange": 2000,
                                       "CanKnockback": true, "TargetTag": "Enemy", "AttackTargets": "Enemy"}])");
    AddTemplate("Fighter", R"({
      "layer": "Character", "NavMeshAgent": {},
      "CharacterActor": {"sourceKey": "Fighter", "root": "Model", "renderers": ["Model"], "hurtBox": "HurtBox"},
      "children": {
        "Model": {"ModelRenderer": {"model": "Goblin"}, "Animator": {"controller": "Biped"}, "CharacterView": {"renderers": ["."]}},
        "HurtBox": {"layer": "HurtBox", "CapsuleCollider": {"center": [0, 1, 0], "isTrigger": true}, "HurtBox": {"gameActor": "^"}}
      }
    })");
    scene.CreateObject("Pool").AddComponent<PoolingSystem>();
  }

  /// An initialised Fighter. `members` are further members of a template that extends it.
  CharacterActor& Fighter(Vec3 at, const std::string& members = "") {
    GameObject& body = Spawn(R"({"extends": "Fighter")" + (members.empty() ? "" : ", " + members) + "}", {.position = at});
    CharacterActor& fighter = *body.GetComponent<CharacterActor>();
    fighter.Initialize(1);
    return fighter;
  }

  GameObject& yard = Spawn(kYard);
};

}  // namespace grimvale
