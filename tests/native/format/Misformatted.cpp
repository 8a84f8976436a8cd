// A fixture for the layout check: two-space indents and a brace on a line of its own, which the
// project's .clang-format lays out otherwise.
int twice(int x)
{
  return 2 * x;
}
