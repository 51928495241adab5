// The document model into a world, in two passes: every actor block creates its actor (deferred) or
// is kept whole; then each actor's component blocks and property lines are imported, with references
// resolved against the actors of the file, and the actors finish spawning. What was read is recorded
// for the keep pass.
#pragma once

#include "LevelKeptText.h"
#include "LevelTextFormat.h"
#include "LevelTextModel.h"
#include "LevelTextNames.h"
#include "LevelTextPropertyLines.h"
#include "LevelTextReferences.h"

class AActor;
class FLevelDocument;
class UObject;

namespace LevelTextRead
{
	using LevelTextFormat::ELevelDepth;
	using LevelTextModel::FBody;
	using LevelTextModel::FLevelModel;

	// An object whose lines were read: its body in the model (an actor's lines go on after its
	// component blocks), walked again to compare them with the writer's.
	struct FReadObject
	{
		UObject* Object = nullptr;
		// The Begin line the writer's header is compared with (a component's declaration), or INDEX_NONE.
		int32 HeaderLine = INDEX_NONE;
		ELevelDepth Depth = ELevelDepth::ActorContent; // the depth of its property lines
		FBody Body;
	};

	// The component blocks of an actor whose blocks are all known, for the check after spawning
	// whether they came in the writer's order: names (in order of first appearance) and the
	// declaration and values orders (indices into those names), as spans of FImportRecords' lists.
	struct FLayoutRecord
	{
		AActor* Actor = nullptr;
		int32 FirstName = 0;
		int32 NumNames = 0;
		int32 FirstOrder = 0; // the declaration order, then the values order
		int32 NumDeclarations = 0;
		int32 NumValues = 0;
	};

	struct FImportRecords
	{
		TArray<FReadObject> Objects;
		TArray<FLayoutRecord> Layouts;
		TArray<FName> LayoutNames;
		TArray<int32> LayoutOrders;
		// Actors whose layout holds blocks kept whole.
		TArray<AActor*> ActorsWithKeptBlocks;
	};

	class FLevelImporter
	{
	public:
		FLevelImporter(const FLevelLines& InLines, const FLevelModel& InModel, FLevelDocument& InDocument, FLevelMessages& InMessages,
			FLevelNames& InNames, FPropertyLines& InPropertyLines);

		// Both passes, then the model's own error if it has one. False on the first error.
		bool Import();

		const FImportRecords& GetRecords() const { return Records; }

	private:
		struct FPendingActor
		{
			AActor* Actor = nullptr;
			FBody Body; // its block's body (the Begin Actor line comes right before)
		};

		// The component blocks of the actor being read, in the form the kept text takes, and the
		// declaration line of each block (INDEX_NONE for one without a known declaration). Also what
		// each block's name finds in the actor (any object, as StaticFindObjectFast answers), for the
		// actor's later blocks and references, and the name as the block wrote it.
		struct FActorLayoutRead
		{
			FKeptActorLayout Blocks;
			TArray<int32> DeclarationLines;
			TArray<UObject*> Objects;
			TArray<FTextView> NameTexts;
			bool bHasUnknown = false;
		};

		bool CreateActor(const LevelTextModel::FBodyItem& Item);
		void KeepActorBlock(int32 First, int32 Last);
		int32 FirstLineOfActor(FName Name) const;
		bool ImportActor(const FPendingActor& Pending);
		bool ImportComponentBlock(AActor* Actor, const LevelTextModel::FComponentBlock& Block);
		bool HeaderError(const LevelTextModel::FBlockHeader& Header, bool bActor);
		void RecordLayout(AActor* Actor);
		int32 FindLayoutBlock(FName Name) const;

		const FLevelLines& Lines;
		const FLevelModel& Model;
		FLevelDocument& Document;
		FLevelKeptText& Kept;
		FLevelMessages& Messages;
		FLevelNames& Names;
		FPropertyLines& PropertyLines;
		FLevelReferences References;

		TArray<FPendingActor> PendingActors;
		FActorLayoutRead Layout; // of the actor being read, reused
		TArray<LevelTextScan::FAttribute> Attributes; // of the Begin line being read
		FImportRecords Records;
	};
} // namespace LevelTextRead
