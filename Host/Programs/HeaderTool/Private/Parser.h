// Reads the reflected declarations of one header: the #include lines, the UCLASS/USTRUCT/UENUM
// blocks with their specifiers, the declaration after each macro, and the comments in front of
// them. Everything else (method bodies, unreflected members, other declarations) is skipped.
// Flags and metadata are computed afterwards by the specifier stage.
#pragma once

#include "Model.h"
#include "Tokenizer.h"

#include <string>
#include <vector>

namespace HeaderTool
{
	class FParser
	{
	public:
		FParser(FTokenizer& InTokenizer, FHeaderModel& OutModel);

		// Fills the model's includes and types. Throws FHeaderError on the first error.
		void Parse();

	private:
		struct FMacroArgs
		{
			std::vector<FToken> Tokens; // between the parentheses
			int Line = 0;
			int EndLine = 0;            // line of the closing parenthesis
		};

		struct FBodyContext
		{
			std::string TypeName;
			EAccess Access = EAccess::Public;
			FClassModel* Class = nullptr;   // one of the two is set
			FStructModel* Struct = nullptr;
			int OpenLine = 0;
		};

		void ParseClass(const FToken& Macro, bool bIsInterface = false);
		// The native class after a UINTERFACE's U class: "class IName { GENERATED_BODY() ... };".
		void ParseInterfaceClass(FClassModel& Class);
		void ParseStruct(const FToken& Macro);
		void ParseEnum(const FToken& Macro);
		void ParseDelegate(const FToken& Macro);
		void ParseBody(FBodyContext& Body);
		// The first token of the next statement or member; clears the pending comment unless
		// bKeepComment (which it resets).
		FToken NextStatementToken(bool& bKeepComment);
		// The shared pieces of a class or struct declaration. ReadTypeName reads the keyword after Macro
		// and the optional *_API macro, and returns the name token. ReadBaseType starts at the ':' or ','
		// in Token, returns one base type and leaves Token on what ends it. ParseTypeBody parses the body
		// that opens at OpenBrace and checks the ';' and the GENERATED_BODY() after it.
		FToken ReadTypeName(const FToken& Macro, const std::string& Keyword, std::string& OutApiMacro);
		std::string ReadBaseType(FToken& Token, const std::string& Keyword, const std::string& TypeName);
		void ParseTypeBody(FBodyContext& Body, const FToken& OpenBrace, int NameLine);
		void ParseGeneratedBody(const FToken& Macro, FBodyContext& Body);
		void ParseProperty(const FToken& Macro, FBodyContext& Body);
		void ParseFunction(const FToken& Macro, FBodyContext& Body);
		void ParseParameters(const std::vector<FToken>& Tokens, FFunctionModel& Function);

		FMacroArgs ReadMacroArgs(const FToken& Macro);
		FSpecifierList ParseSpecifierList(const FMacroArgs& Args, const std::string& MacroName, bool bIsMetaOnly);
		void RejectStrayParenthesis(const FToken& Macro);
		FCommentCapture CaptureComment(bool bHasExplicitToolTip);
		std::string SourceText(const std::vector<FToken>& Tokens) const;
		std::string DecodeValue(const std::vector<FToken>& Tokens) const;

		// Skips one unreflected statement; true when it stopped in front of a reflection macro, whose
		// comment must then be kept.
		bool SkipTopLevelStatement(FToken First);
		bool SkipMember(FToken First, FBodyContext& Body);
		void SkipBlock(const FToken& OpenBrace, bool bRejectReflection);

		void CheckGeneratedInclude();

		FTokenizer& Tokenizer;
		FHeaderModel& Model;
		int FirstTypeLine = 0;
	};
} // namespace HeaderTool
