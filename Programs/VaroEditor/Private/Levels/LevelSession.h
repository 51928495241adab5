// The level file one command works on: read at the start, saved at the end, freed with the command.
// The reader's warnings go to stderr in line order and do not stop the command; its errors are the
// command's errors, and the file is left as it was.
//
// A command that edits a level holds a lock on it (see FLevelFileLock) from before it reads the file
// until after it saved it, so commands run at the same time take turns; one that cannot get the lock
// within --wait seconds fails and changes nothing. A save keeps the encoding the file was read in
// (a new level is UTF-8), refuses a read-only file unless --force is given, and refuses a file that
// changed on disk since it was read (another program, which took no lock, wrote it).
#pragma once

#include "Command.h"
#include "CoreMinimal.h"
#include "Host/LevelText.h"
#include "Levels/LevelFile.h"

#include <functional>
#include <string>
#include <vector>

class AActor;
class FCommandArguments;
struct FCommandOption;

// Why a name no actor of the level has is taken all the same: the file's kept text holds it.
extern const char* const KeptNameReason;

// What a level command needs before it reads a level: the game module and the sample content, so
// the classes and references the level names resolve.
bool PrepareLevelWork(FCommandContext& Context, const char* CommandName);

// Options plus that of every command that reads a level: "--project DIR", the project whose
// Config/ holds the gameplay tags (by default the nearest folder at or above the level with a
// .uproject, else the working directory).
std::vector<FCommandOption> WithLevelReadOptions(std::vector<FCommandOption> Options);
// Options plus those of every command that saves a level: "--wait SECONDS" and "--force".
std::vector<FCommandOption> WithLevelSaveOptions(std::vector<FCommandOption> Options);
// How they read in a command's --help (literals, to end a help text with).
#define LEVEL_READ_OPTIONS_HELP                                                                     \
	"  --project DIR   the project whose Config/ holds the gameplay tags (default: the nearest\n"   \
	"                  folder at or above LEVEL with a .uproject, else the working directory)\n"
#define LEVEL_SAVE_OPTIONS_HELP                                                                     \
	"  --wait SECONDS  how long to wait while another varo-editor edits the same level\n"          \
	"                  (default 5; 0 fails at once)\n"                                              \
	"  --force         save over a read-only file all the same\n"

class FLevelSession
{
public:
	// How long a command waits for another one editing the same level, by default.
	static constexpr double DefaultWaitSeconds = 5.0;

	FLevelSession(FCommandContext& InContext, const char* InCommandName)
		: Context(InContext)
		, CommandName(InCommandName)
	{
	}
	// Frees the document's world and collects it, so commands run in one process leave nothing.
	~FLevelSession();
	FLevelSession(const FLevelSession&) = delete;
	FLevelSession& operator=(const FLevelSession&) = delete;

	// Takes those of --project, --wait and --force that the command has (see WithLevelReadOptions
	// and WithLevelSaveOptions); false with OutError, for a usage error.
	bool TakeOptions(const FCommandArguments& Arguments, std::string& OutError);

	enum class EAccess : uint8
	{
		Edit, // locked until the session ends, for a save
		Read, // no lock: saves replace the file whole, so a read sees one version or the other
	};
	// Reads the level at Path, with the gameplay tags of its project; false after reporting the
	// errors.
	bool Load(const std::string& Path, EAccess Access = EAccess::Edit);
	// Starts from an empty level, or from a world built elsewhere (owned from then on).
	void CreateEmpty();
	void AdoptWorld(UWorld* World);
	// Saves to Path (atomically); false after reporting why, with the file as it was.
	bool Save(const std::string& Path);

	FLevelDocument& GetDocument() const { return *Document; }
	UWorld* GetWorld() const { return Document->GetWorld(); }
	ELevelEncoding GetEncoding() const { return Encoding; }

	// The reader's warnings of the last Load, as they were printed.
	const std::vector<std::string>& GetWarnings() const { return Warnings; }

	// The actor named Name; null after reporting an error that lists the level's actors (and says
	// so when the name is one the file's kept text holds).
	AActor* FindActorOrReport(const std::string& Name) const;

	// For tests: runs between a command's edit and its save (another program writing the file).
	static void SetBeforeSaveForTesting(std::function<void()> Hook);

private:
	bool CheckPath(const std::string& Path, const char* Doing);
	bool LockLevel(const std::string& Path);
	bool ReportTooLarge(const std::string& Path, const std::string& Size, const char* Consequence);

	FCommandContext& Context;
	const char* CommandName;
	std::string LoadedPath;
	FLevelFileStamp LoadedStamp;
	ELevelEncoding Encoding = ELevelEncoding::Utf8;
	// For an edit, the storage the file's text was read into, empty, kept for the save to write
	// into: its pages are the process's already, so the save does not fault in a new text's worth.
	FString SaveStorage;
	double WaitSeconds = DefaultWaitSeconds;
	std::string ProjectOption;
	bool bHasProjectOption = false;
	bool bForce = false;
	FLevelFileLock Lock;
	bool bLockSettled = false; // locked, or found the file system cannot lock
	TUniquePtr<FLevelDocument> Document;
	std::vector<std::string> Warnings;
};
