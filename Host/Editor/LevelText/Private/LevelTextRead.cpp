// The reader as its stages: lines and blocks, the document model, the import into a new world, the
// keep pass, and the names the world holds for the file.
#include "Host/LevelText.h"

#include "LevelTextKeep.h"

#include "Misc/FileHelper.h"

#include <cstring>

using namespace LevelTextRead;

TUniquePtr<FLevelDocument> FLevelTextReader::Read(const FString& Text, const FString& FileName, TArray<FLevelTextMessage>& OutMessages)
{
	LevelTextScan::FLevelLines Lines;
	Lines.Split(*Text, Text.Len());
	LevelTextModel::FLevelModel Model;
	LevelTextModel::BuildModel(Lines, FileName, Model);

	TUniquePtr<FLevelDocument> Document = FLevelDocument::CreateEmpty();
	FLevelKeptText& Kept = Document->GetKeptText();
	Document->SetUsesCRLF(Lines.UsesCRLF());
	Kept.bFinalLineEnd = Lines.HasFinalLineEnd();

	LevelTextScan::FLevelMessages Messages(FileName, OutMessages);
	FLevelNames Names;
	FPropertyLines PropertyLines(Lines);
	FLevelImporter Importer(Lines, Model, *Document, Messages, Names, PropertyLines);
	if (!Importer.Import())
	{
		return nullptr;
	}
	// The model's part is done: what it takes goes before the keep pass makes its strings.
	Model = LevelTextModel::FLevelModel();
	KeepWhatDiffers(Lines, Importer.GetRecords(), PropertyLines, Kept);
	Names.HoldAll(Document->GetLevel());
	return Document;
}

TUniquePtr<FLevelDocument> FLevelTextReader::ReadFile(const FString& Path, TArray<FLevelTextMessage>& OutMessages)
{
	TArray<TCHAR> Chars;
	FString Reason;
	if (!FFileHelper::LoadFileToCharsWithError(Chars, *Path, Reason))
	{
		FLevelTextMessage& Message = OutMessages.AddDefaulted_GetRef();
		Message.File = Path;
		Message.Text = TEXT("cannot read the file: ") + Reason;
		return nullptr;
	}
	// The bytes as they are (a level is UTF-8, and the reader sees a BOM itself), up to a zero byte
	// as a string made from them would be, and taken over rather than copied.
	const void* Zero = std::memchr(Chars.GetData(), 0, SIZE_T(Chars.Num()));
	const int32 Length = Zero ? int32(static_cast<const TCHAR*>(Zero) - Chars.GetData()) : Chars.Num();
	FString Text;
	if (Length > 0)
	{
		Chars.SetNumUninitialized(Length, false);
		Chars.Add(TCHAR(0));
		Text.GetCharArray() = MoveTemp(Chars);
	}
	return Read(Text, Path, OutMessages);
}

FString FLevelTextReader::DumpModel(const FString& Text, const FString& FileName)
{
	LevelTextScan::FLevelLines Lines;
	Lines.Split(*Text, Text.Len());
	LevelTextModel::FLevelModel Model;
	LevelTextModel::BuildModel(Lines, FileName, Model);
	return LevelTextModel::DumpModelAsJson(Lines, Model);
}
