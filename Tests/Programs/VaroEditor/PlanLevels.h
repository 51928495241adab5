// Levels for the plan and report tests, made through the commands as a designer would.
#pragma once

#include "EditorRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Three spawners, one per preview kind, each with something the plan must show:
//   Squad  a 3 x 2 square of static meshes, turned 30 degrees; its last preview taken off its
//          array (so a grey dot stands on an empty slot)
//   Ring   a ring of 3 skeletal meshes
//   Wedge  a V of 3 actor-class previews facing -Y, and one more stored slot without an actor
//   Rock   a static mesh actor of no spawner
// 11 previews, 2 empty slots, 2 other actors.
inline void MakeSmallPlanLevel(const std::string& Level)
{
	const std::vector<std::vector<std::string>> Steps = {
		{"new", Level},
		{"place", Level, "BP_SquareFormation", "--name", "Squad"},
		{"set", Level, "Squad", "Square=(SquareX=3,SquareXInterval=100,SquareY=2,SquareYInterval=80)",
			"DefaultSceneRoot.RelativeRotation=(Pitch=0,Yaw=30,Roll=0)"},
		{"call", Level, "Squad", "PreviewSpawnRule"},
		{"set", Level, "Squad", "RuntimeStaticMeshActors(5)=None"},
		{"place", Level, "BP_CircleFormation", "--name", "Ring", "--at", "900,0,0"},
		{"set", Level, "Ring", "PreviewType=E_Preview_SkeletalMesh",
			"Square=(SquareX=1,SquareXInterval=150,SquareY=3,SquareYInterval=0)"},
		{"call", Level, "Ring", "PreviewSpawnRule"},
		{"place", Level, "BP_VFormation", "--name", "Wedge", "--at", "0,600,0"},
		{"set", Level, "Wedge", "PreviewType=E_Preview_ActorClass", "PreviewActorClass=/Script/Engine.StaticMeshActor",
			"Square=(SquareX=2,SquareXInterval=100,SquareY=0,SquareYInterval=60)",
			"DefaultSceneRoot.RelativeRotation=(Pitch=0,Yaw=-90,Roll=0)"},
		{"call", Level, "Wedge", "PreviewSpawnRule"},
		{"set", Level, "Wedge", "RuntimeTransforms(3)=(Translation=(X=0,Y=900,Z=0))"},
		{"place", Level, "/Script/Engine.StaticMeshActor", "--name", "Rock", "--at", "-300,400,0"},
	};
	for (const std::vector<std::string>& Step : Steps)
	{
		const FEditorRun Run = RunEditor(Step);
		ASSERT_EQ(Run.ExitCode, Exit_Success) << Step[0] << ": " << Run.Err;
	}
}
