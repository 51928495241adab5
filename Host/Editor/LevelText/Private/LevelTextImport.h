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

	// An object whose lines were read: the Begin line of its block, whose body is walked again to
	// compare its lines with the writer's (an actor's lines go on after its component blocks), and the
	// Begin line the writer's header is compared with (an actor's own; a component's declaration, or
	// INDEX_NONE). Sixteen bytes: a level holds two for each actor while its world is made
	// (peak_rss_over_file of BM_LevelTextRead).
	struct FReadObject
	{
		UObject* Object = nullptr;
		int32 BeginLine = 0;
		int32 HeaderLine = INDEX_NONE;

		bool IsActor() const { return HeaderLine == BeginLine; }
		// The depth of its property lines.
		ELevelDepth GetDepth() const { return IsActor() ? ELevelDepth::ActorContent : ELevelDepth::ComponentContent; }
		FBody GetBody(const FLevelLines& Lines) const
		{
			return {BeginLine + 1, Lines.KnownBlockEnd(BeginLine), IsActor() ? LevelTextModel::EBodyKind::Actor : LevelTextModel::EBodyKind::Component};
		}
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
		// The actors made, in file order (pass one), and their components read (pass two).
		TArray<FReadObject> Actors;
		TArray<FReadObject> Components;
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
		bool ImportActor(const FReadObject& ActorRead);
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

		FActorLayoutRead Layout; // of the actor being read, reused
		TArray<LevelTextScan::FAttribute> Attributes; // of the Begin line being read
		FImportRecords Records;
	};
} // namespace LevelTextRead
