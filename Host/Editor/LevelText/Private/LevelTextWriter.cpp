// The level writer: the frame as read (or the standard one), the actors in the level's order with the
// blocks kept from the file in their places.
#include "LevelText.h"

#include "LevelKeptText.h"
#include "LevelTextFormat.h"

#include "Engine/Level.h"
#include "GameFramework/Actor.h"
#include "Misc/FileHelper.h"

#include <unordered_map>

namespace
{
	void AppendLines(FString& Out, const TArray<FString>& Lines, const FString& LineEnd)
	{
		for (const FString& Line : Lines)
		{
			Out += Line;
			Out += LineEnd;
		}
	}
} // namespace

FString FLevelTextWriter::Write(const FLevelDocument& Document)
{
	const FLevelKeptText& Kept = Document.GetKeptText();
	const FString LineEnd = Document.UsesCRLF() ? TEXT("\r\n") : TEXT("\n");
	const TArray<AActor*> Actors = Document.GetActors();

	// Kept blocks by the actor they follow; those whose actor is gone go to the end.
	std::unordered_map<const AActor*, TArray<const FKeptActorBlock*>> BlocksAfter;
	TArray<const FKeptActorBlock*> AtStart;
	TArray<const FKeptActorBlock*> AtEnd;
	for (const FKeptActorBlock& Block : Kept.ActorBlocks)
	{
		const AActor* After = Block.bAtStart ? nullptr : static_cast<const AActor*>(Block.After.Get());
		if (Block.bAtStart)
		{
			AtStart.Add(&Block);
		}
		else if (After && !After->IsPendingKill() && After->GetLevel() == Document.GetLevel())
		{
			BlocksAfter[After].Add(&Block);
		}
		else
		{
			AtEnd.Add(&Block);
		}
	}

	FString Out;
	// About a kilobyte an actor: one allocation instead of a copy each time the text doubles.
	Out.Reserve(int32(FMath::Min<int64>(int64(Actors.Num()) * 1024 + 256, MAX_int32 / 2)));
	AppendLines(Out, Kept.MapHeader, LineEnd);
	AppendLines(Out, Kept.LevelHeader, LineEnd);
	for (const FKeptActorBlock* Block : AtStart)
	{
		AppendLines(Out, Block->Lines, LineEnd);
	}
	LevelTextFormat::FFormatCache Cache;
	for (const AActor* Actor : Actors)
	{
		LevelTextFormat::WriteActor(Actor, Kept, LineEnd, Cache, Out);
		auto Found = BlocksAfter.find(Actor);
		if (Found != BlocksAfter.end())
		{
			for (const FKeptActorBlock* Block : Found->second)
			{
				AppendLines(Out, Block->Lines, LineEnd);
			}
		}
	}
	for (const FKeptActorBlock* Block : AtEnd)
	{
		AppendLines(Out, Block->Lines, LineEnd);
	}
	Out += Kept.LevelEnd;
	Out += LineEnd;
	AppendLines(Out, Kept.Trailer, LineEnd);
	if (!Kept.bFinalLineEnd && Out.EndsWith(LineEnd))
	{
		Out.LeftChopInline(LineEnd.Len());
	}
	return Out;
}

bool FLevelTextWriter::WriteFile(const FLevelDocument& Document, const FString& Path, FString& OutError)
{
	const FString Text = Write(Document);
	return FFileHelper::SaveBytesToFileAtomically(reinterpret_cast<const uint8*>(*Text), SIZE_T(Text.Len()), *Path, &OutError);
}

TArray<FString> FLevelTextWriter::GetPropertyLines(const FLevelDocument& Document, const UObject* Object)
{
	TArray<LevelTextFormat::FObjectLine> Lines;
	LevelTextFormat::WriteObjectLines(Object, Document.GetKeptText().FindObject(Object), Lines);
	TArray<FString> Result;
	for (LevelTextFormat::FObjectLine& Line : Lines)
	{
		Result.Add(Line.bAsRead ? Line.Text.TrimStart() : MoveTemp(Line.Text));
	}
	return Result;
}
