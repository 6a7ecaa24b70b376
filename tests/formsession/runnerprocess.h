// One run of a formsession runner as its own process: the script on its standard input, in
// a working folder of the caller's, its standard output gathered; a run that does not end
// in time is ended and says so, since a runner that waits for ever is a fault to report.
#pragma once
#include <string>
#include <vector>

// What the runner printed, followed by "[ended by signal N]", "[exit status N]" or "[still
// running after S s]" when it did not end as a runner should.
std::string playscript(const std::vector<std::string>& command, const std::string& script,
                       const std::string& folder, int seconds);
