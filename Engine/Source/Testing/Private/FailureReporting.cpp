/*
 * Prints strings, names and texts quoted in test messages, and reports failures raised inside a
 * helper at the line that called the helper. An FFailuresAtCaller collects the failures of its
 * scope on the current thread and reports them anew when it is destroyed.
 */
#include "ReflectionTestSupport.h"
#include "Internationalization/Text.h"
#include <iomanip>

void PrintTo(const FString& Text, std::ostream* Out)
{
	*Out << std::quoted(Text.View());
}

void PrintTo(const FName& Name, std::ostream* Out)
{
	*Out << std::quoted(Name.View());
}

void PrintTo(const FText& Text, std::ostream* Out)
{
	*Out << std::quoted(Text.ToString().View());
}

namespace ReflectionTest
{
	FFailuresAtCaller::FFailuresAtCaller(std::source_location InCaller) : Caller(InCaller)
	{
		Reporter.emplace(::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &Results);
	}

	FFailuresAtCaller::~FFailuresAtCaller()
	{
		// Interception has to end first, or the failures reported below would be caught again and
		// added to Results during the loop.
		Reporter.reset();
		for (int Index = 0; Index < Results.size(); ++Index)
		{
			const ::testing::TestPartResult& Result = Results.GetTestPartResult(Index);
			// The file name can be null. Below it is cut to its last part; without a slash, npos +
			// 1 wraps to 0 and the whole name is kept.
			const std::string_view File = Result.file_name() ? Result.file_name() : "";
			GTEST_MESSAGE_AT_(Caller.file_name(), int(Caller.line()), "", Result.type())
				<< File.substr(File.rfind('/') + 1) << ":" << Result.line_number() << ": " << Result.message();
		}
	}
}
