// A header's conditional branches as HeaderTool takes the compiler to read them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The generated header has the compiler read the header's directives again and
// confirm what HeaderTool decided of the declarations in such a branch.
struct FConditionalBranch
{
	std::string Directive; // "#if !WITH_EXTRA", "#else"
	uint32_t Line = 0; // of its directive
	uint32_t EndLine = 0; // of the directive that ends it
	uint32_t Parent = 0; // one more than the index of the branch around it; 0 for none
	uint32_t First = 0; // for an "#elif" or "#else", one more than the index of its group's first branch
	// Whether the compiler reads it, as HeaderTool decided; unless undecided.
	bool bCompilerReads = true;
	bool bUndecided = false;
	// The macros that the conditions of its group up to it name, CPP aside,
	// each once, and those that the conditions around a header's definition of
	// a macro they read name: what the build may set to decide it otherwise.
	std::vector<std::string> Macros;
	// The macros that a header defines or undefines (the header, or a file it
	// includes) which those conditions read, each where HeaderTool read that line:
	// a unit may find another header of that name, or another definition.
	struct FHeaderMacro
	{
		std::string Name;
		std::string File;
		uint32_t Line = 0;
		std::vector<std::string> From; // the macros of Macros it is derived from
	};
	std::vector<FHeaderMacro> HeaderMacros;
	// The line of its first token or, where neither side reads it, of its first
	// text outside directives and comments; 0 when it holds none.
	uint32_t FirstContentLine = 0;
};

// A reflection macro in lines that neither HeaderTool nor the compiler is taken to read.
struct FSkippedDeclaration
{
	std::string Word;
	std::string Name; // what it declares, when a plain reading of the text after it finds that
	uint32_t Line = 0;
};
