// The level file one command works on: read at the start, saved at the end, freed with the command.
// The reader's warnings go to stderr as they are and do not stop the command; its errors are the
// command's errors, and the file is left as it was.
#pragma once

#include "Command.h"
#include "CoreMinimal.h"
#include "LevelText.h"

#include <string>

class AActor;

// What a level command needs before it reads a level: the game module and the sample content, so
// the classes and references the level names resolve.
bool PrepareLevelWork(FCommandContext& Context, const char* CommandName);

class FLevelSession
{
public:
	FLevelSession(FCommandContext& InContext, const char* InCommandName)
		: Context(InContext)
		, CommandName(InCommandName)
	{
	}
	// Frees the document's world and collects it, so commands run in one process leave nothing.
	~FLevelSession();
	FLevelSession(const FLevelSession&) = delete;
	FLevelSession& operator=(const FLevelSession&) = delete;

	// Reads the level at Path; false after reporting the errors.
	bool Load(const std::string& Path);
	// Starts from an empty level, or from a world built elsewhere (owned from then on).
	void CreateEmpty();
	void AdoptWorld(UWorld* World);
	// Saves to Path (atomically); false after reporting why.
	bool Save(const std::string& Path);

	FLevelDocument& GetDocument() const { return *Document; }
	UWorld* GetWorld() const { return Document->GetWorld(); }

	// The actor named Name; null after reporting an error that lists the level's actors.
	AActor* FindActorOrReport(const std::string& Name) const;

private:
	FCommandContext& Context;
	const char* CommandName;
	std::string LoadedPath;
	TUniquePtr<FLevelDocument> Document;
};
