// Splits a header into tokens and keeps the "pending comment": the comment text gathered while
// whitespace and comments are skipped on the way to the next token, which later becomes the
// Comment and ToolTip metadata of a declaration.
//
// Rules of the pending comment:
//  - a block comment empties it first, then is stored verbatim (from "/*" through "*/");
//  - a line comment is appended, with the line break that ends it;
//  - whitespace between comments is not recorded;
//  - after a line comment, a blank line empties it (a block comment does not arm this);
//  - a preprocessor line empties it (the parser ends a statement there);
//  - tokens never empty it: the parser does, at fixed points (ClearPendingComment).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace HeaderTool
{
	enum class ETokenKind
	{
		End,
		Identifier,
		Number,
		String,
		Char,
		Symbol,
	};

	struct FToken
	{
		ETokenKind Kind = ETokenKind::End;
		std::string Text; // exact source text (string literals keep their quotes)
		int Line = 0;
		size_t Begin = 0; // byte range in the normalised source
		size_t End = 0;

		bool IsEnd() const { return Kind == ETokenKind::End; }
		bool IsIdentifier() const { return Kind == ETokenKind::Identifier; }
		bool IsIdentifier(std::string_view Name) const { return Kind == ETokenKind::Identifier && Text == Name; }
		bool IsSymbol(std::string_view Symbol) const { return Kind == ETokenKind::Symbol && Text == Symbol; }
		bool IsString() const { return Kind == ETokenKind::String; }
	};

	struct FIncludeDirective
	{
		std::string Path;
		bool bIsQuoted = true; // "path" rather than <path>
		int Line = 0;
	};

	class FTokenizer
	{
	public:
		// Takes the file's text as read: a UTF-8 byte order mark is dropped and CRLF line ends become
		// LF, so line numbers and comment text do not depend on how the file was checked out.
		explicit FTokenizer(std::string_view Text);

		// The next token (End at the end of the text, repeatedly).
		FToken Next();
		// The next token without consuming it.
		const FToken& Peek();
		// Pushes a token back; the comments before it are not read again.
		void Unget(FToken Token);

		const std::string& GetPendingComment() const { return PendingComment; }
		void ClearPendingComment() { PendingComment.clear(); }

		// Every #include seen so far, in order.
		const std::vector<FIncludeDirective>& GetIncludes() const { return Includes; }

		// Source text between two byte offsets (token Begin/End values).
		std::string_view GetText(size_t Begin, size_t End) const;

	private:
		FToken Lex();
		void SkipWhitespaceAndComments();
		// Moves Pos past the block comment that opens there, counting its lines.
		void SkipBlockComment();
		void ReadDirective();
		void ReadQuoted(char Quote, FToken& Token);
		void ReadRawString(FToken& Token, size_t PrefixLength);
		char At(size_t Index) const { return Index < Source.size() ? Source[Index] : '\0'; }

		std::string Source;
		size_t Pos = 0;
		int Line = 1;
		bool bAtLineStart = true;
		std::string PendingComment;
		std::vector<FToken> Pushed; // tokens given back with Unget, last one first out
		std::vector<FIncludeDirective> Includes;
	};

	// Removes the quotes of a string literal token and resolves \n, \t, \r, \", \' and \\.
	std::string DecodeStringLiteral(std::string_view Literal);
} // namespace HeaderTool
