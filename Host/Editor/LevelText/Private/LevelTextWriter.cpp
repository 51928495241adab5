// The level writer: the frame as read (or the standard one), the actors in the level's order with the
// blocks kept from the file in their places.
#include "Host/LevelText.h"

#include "LevelKeptText.h"
#include "LevelTextActorBlock.h"
#include "LevelTextExport.h"
#include "LevelTextObjectLines.h"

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
	FString Out;
	Write(Document, int64(MAX_int32) - 1, Out);
	return Out;
}

bool FLevelTextWriter::Write(const FLevelDocument& Document, int64 MaxLen, FString& Out, int64* OutNeededLen)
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

	Out.Reset();
	// About a kilobyte an actor: one allocation instead of a copy each time the text doubles.
	Out.Reserve(int32(FMath::Min<int64>(int64(Actors.Num()) * 1024 + 256, FMath::Min<int64>(MaxLen, MAX_int32 / 2))));
	// Far from the limit the text goes straight into Out; past half of it each piece is written
	// aside first, so a text that would pass the limit is refused before its string overflows.
	// Past the limit the pieces are only counted, for the length the text would have had.
	FString Aside;
	bool bOver = false;
	int64 Counted = 0;
	auto Append = [&Out, &Aside, &bOver, &Counted, MaxLen](auto&& WritePiece) {
		if (!bOver && int64(Out.Len()) <= MaxLen / 2)
		{
			WritePiece(Out);
			bOver = int64(Out.Len()) > MaxLen;
			return;
		}
		Aside.Reset();
		WritePiece(Aside);
		if (!bOver && int64(Out.Len()) + Aside.Len() <= MaxLen)
		{
			Out += Aside;
			return;
		}
		bOver = true;
		Counted += Aside.Len();
	};
	auto Lines = [&LineEnd](const TArray<FString>& Piece) {
		return [&Piece, &LineEnd](FString& Into) { AppendLines(Into, Piece, LineEnd); };
	};
	Append(Lines(Kept.MapHeader));
	Append(Lines(Kept.LevelHeader));
	for (const FKeptActorBlock* Block : AtStart)
	{
		Append([Block, &LineEnd](FString& Into) { Block->Lines.AppendTo(Into, LineEnd); });
	}
	LevelTextFormat::FFormatCache Cache;
	for (const AActor* Actor : Actors)
	{
		Append([&](FString& Into) { LevelTextFormat::WriteActor(Actor, Kept, LineEnd, Cache, Into); });
		auto Found = BlocksAfter.find(Actor);
		if (Found != BlocksAfter.end())
		{
			for (const FKeptActorBlock* Block : Found->second)
			{
				Append([Block, &LineEnd](FString& Into) { Block->Lines.AppendTo(Into, LineEnd); });
			}
		}
	}
	for (const FKeptActorBlock* Block : AtEnd)
	{
		Append([Block, &LineEnd](FString& Into) { Block->Lines.AppendTo(Into, LineEnd); });
	}
	Append([&](FString& Into) {
		Into += Kept.LevelEnd;
		Into += LineEnd;
		AppendLines(Into, Kept.Trailer, LineEnd);
	});
	// The text ends with a line end, which a file without a final one does not have.
	const int64 FinalChop = Kept.bFinalLineEnd ? 0 : LineEnd.Len();
	if (OutNeededLen)
	{
		*OutNeededLen = int64(Out.Len()) + Counted - FinalChop;
	}
	if (bOver && int64(Out.Len()) + Counted - FinalChop > MaxLen)
	{
		Out.Empty();
		return false;
	}
	if (FinalChop > 0 && Out.EndsWith(LineEnd))
	{
		Out.LeftChopInline(LineEnd.Len());
	}
	if (OutNeededLen)
	{
		*OutNeededLen = Out.Len();
	}
	return true;
}

bool FLevelTextWriter::WriteFile(const FLevelDocument& Document, const FString& Path, FString& OutError)
{
	FString Text;
	if (!Write(Document, int64(MAX_int32) - 1, Text))
	{
		OutError = TEXT("the level text would be larger than 2 GiB");
		return false;
	}
	return FFileHelper::SaveBytesToFileAtomically(reinterpret_cast<const uint8*>(*Text), SIZE_T(Text.Len()), *Path, &OutError);
}

TArray<FString> FLevelTextWriter::GetPropertyLines(const FLevelDocument& Document, const UObject* Object)
{
	return FLevelPropertyLines(Document).Get(Object);
}

FLevelPropertyLines::FLevelPropertyLines(const FLevelDocument& InDocument)
	: Document(InDocument)
	, Cache(MakeUnique<LevelTextFormat::FFormatCache>())
{
}

FLevelPropertyLines::~FLevelPropertyLines() = default;

TArray<FString> FLevelPropertyLines::Get(const UObject* Object)
{
	TArray<FString> Result;
	Visit(Object, [&Result](std::string_view Line) { Result.Emplace(Line); });
	return Result;
}

void FLevelPropertyLines::Visit(const UObject* Object, TFunctionRef<void(std::string_view Line)> Visit)
{
	const FKeptObject* Kept = Document.GetKeptText().FindObject(Object);
	if (!Kept || Kept->Lines.Num() == 0)
	{
		LevelTextFormat::VisitPropertyLines(Object, *Cache, Visit);
		return;
	}
	TArray<LevelTextFormat::FObjectLine> Lines;
	LevelTextFormat::WriteObjectLines(Object, Kept, *Cache, Lines);
	for (const LevelTextFormat::FObjectLine& Line : Lines)
	{
		if (Line.bAsRead)
		{
			Visit(Line.Text.TrimStart().ToView());
		}
		else
		{
			Visit(Line.Text.ToView());
		}
	}
}
