#pragma once

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <btBulletDynamicsCommon.h>

namespace Engine {

/// Bullet's world, whose step hands each awake island of touching bodies to the solver from lists made with the world.
/// Bullet's own lists of an island's bodies and of the contacts by island grow the first time that more bodies meet
/// at once than before, in play: as when a ball ploughs through a pattern of pins. Islands go to the solver as
/// Bullet sends them, in the same order and batches, so that every body moves to the same bits.
class IslandWorld : public btDiscreteDynamicsWorld {
 public:
  /// With room for this many bodies and pairs in contact at once.
  IslandWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
              btCollisionConfiguration* configuration, int bodies, int pairs);

  void solveConstraints(btContactSolverInfo& info) override;

 private:
  /// Puts an island to sleep once all its bodies may sleep, and wakes the rest of one in which a body is awake.
  void SettleIslands(btUnionFind& islands);
  /// The contacts of the awake bodies that the solver answers, in the dispatcher's order; a moving obstacle wakes
  /// what it touches.
  void GatherContacts();
  void SolveIslands(btUnionFind& islands, const btContactSolverInfo& info);
  /// Small islands wait in the batch until it is worth the solver's setup.
  void SolveIsland(btCollisionObject** bodies, int bodyCount, btPersistentManifold** contacts, int contactCount,
                   const btContactSolverInfo& info);
  void SolveBatch(const btContactSolverInfo& info);

  btAlignedObjectArray<btPersistentManifold*> _contacts;
  btAlignedObjectArray<btCollisionObject*> _island;
  btAlignedObjectArray<btCollisionObject*> _batchBodies;
  btAlignedObjectArray<btPersistentManifold*> _batchContacts;
};

}  // namespace Engine
