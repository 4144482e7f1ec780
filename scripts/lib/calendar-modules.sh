# The two packages of China's holiday calendar, exactly as
# calendar/package-lock.json pins them, for scripts/generate-holiday-table and
# the test that regenerates the table. Sourced; needs $root.
install_calendar_modules() {
    npm ci --prefix "$root/calendar" --no-audit --no-fund >/dev/null
}
