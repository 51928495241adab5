/*
 * Holds the level document of one command from loading or creating it, through actor lookups, to
 * saving and disposal. PrepareLevelWork comes first, so that classes are registered before a level
 * names them. Save and FindActorOrReport use the document without a check, so Load, CreateEmpty or
 * AdoptWorld must have supplied one.
 */
#include "Levels/LevelSession.h"

#include "EditorSession.h"
#include "Samples/SampleContent.h"
#include "TextConversion.h"

#include "GameFramework/Actor.h"
#include "UObject/UObjectGlobals.h"

#include <ostream>

bool PrepareLevelWork(FCommandContext& Context, const char* CommandName)
{
	if (!LoadGameModule(Context, CommandName))
	{
		return false;
	}
	RegisterSampleContent();
	return true;
}

FLevelSession::~FLevelSession()
{
	if (Document)
	{
		// Released before the collection, so the document no longer holds its world when the
		// collector runs.
		Document.Reset();
		CollectGarbage(RF_NoFlags);
	}
}

bool FLevelSession::Load(const std::string& Path)
{
	TArray<FLevelTextMessage> Messages;
	Document = FLevelTextReader::ReadFile(ToFString(Path), Messages);
	for (const FLevelTextMessage& Message : Messages)
	{
		if (Message.IsError())
		{
			ReportError(Context, CommandName, ToStdString(Message.ToString()));
		}
		else
		{
			Context.Err << ToStdString(Message.ToString()) << '\n';
		}
	}
	if (!Document)
	{
		// Adds an error only when the reader returned neither a document nor a message.
		if (Messages.Num() == 0)
		{
			ReportError(Context, CommandName, "cannot read the level " + Path);
		}
		return false;
	}
	LoadedPath = Path;
	return true;
}

void FLevelSession::CreateEmpty()
{
	Document = FLevelDocument::CreateEmpty();
}

void FLevelSession::AdoptWorld(UWorld* World)
{
	Document = FLevelDocument::AdoptWorld(World);
}

bool FLevelSession::Save(const std::string& Path)
{
	FString Error;
	if (!FLevelTextWriter::WriteFile(*Document, ToFString(Path), Error))
	{
		ReportError(Context, CommandName, "cannot save the level " + Path + ": " + ToStdString(Error));
		return false;
	}
	return true;
}

AActor* FLevelSession::FindActorOrReport(const std::string& Name) const
{
	if (AActor* Actor = Document->FindActor(ToFString(Name)))
	{
		return Actor;
	}
	TArray<FString> Names;
	for (const AActor* Actor : Document->GetActors())
	{
		Names.Add(Actor->GetName());
	}
	// The path is empty for a level that was created or adopted, so the message then says "the
	// level".
	const std::string Where = LoadedPath.empty() ? std::string("the level") : LoadedPath;
	ReportError(Context, CommandName,
		"no actor named '" + Name + "' in " + Where
			+ (Names.Num() ? "; its actors: " + JoinNames(Names) : std::string("; it has no actors")));
	return nullptr;
}
