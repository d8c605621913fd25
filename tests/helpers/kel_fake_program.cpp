// Stands in for the main program in launcher tests: writes its arguments, one a line, to the
// file named by KEL_FAKE_OUT.
#include <cstdlib>
#include <fstream>

int main(int argc, char** argv) {
  const char* out = std::getenv("KEL_FAKE_OUT");
  if (!out) return 2;
  std::ofstream f(out);
  f << "argc=" << argc - 1 << "\n";
  for (int i = 1; i < argc; ++i) f << argv[i] << "\n";
  return 0;
}
