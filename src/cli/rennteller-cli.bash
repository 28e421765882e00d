# bash completion for rennteller-cli
_rennteller_cli()
{
    local cur prev words cword
    _init_completion || return

    local commands="check convert import-names sort list import-times html recover export history server"
    local cmd="" i
    for ((i = 1; i < cword; i++)); do
        case "${words[i]}" in
            --lang) ((i++)) ;;
            -*) ;;
            *) cmd="${words[i]}"; break ;;
        esac
    done

    case "$prev" in
        --lang) COMPREPLY=($(compgen -W "no en" -- "$cur")); return ;;
        --kind) COMPREPLY=($(compgen -W "start points results names" -- "$cur")); return ;;
        --sort) COMPREPLY=($(compgen -W "startno firstname lastname result" -- "$cur")); return ;;
        --display) COMPREPLY=($(compgen -W "elapsed clock leader" -- "$cur")); return ;;
        --format) COMPREPLY=($(compgen -W "csv iof" -- "$cur")); return ;;
        --list) COMPREPLY=($(compgen -W "start results" -- "$cur")); return ;;
        --by) COMPREPLY=($(compgen -W "0 1 2 3 4 5" -- "$cur")); return ;;
        --delimiter) COMPREPLY=($(compgen -W "\\; , \\|" -- "$cur")); return ;;
        --template) _filedir htt; return ;;
        --journal) _filedir; return ;;
        --places|--per-page|--watch) return ;;
    esac

    if [[ -z "$cmd" ]]; then
        if [[ "$cur" == -* ]]; then
            COMPREPLY=($(compgen -W "--lang --help --version" -- "$cur"))
        else
            COMPREPLY=($(compgen -W "$commands" -- "$cur"))
        fi
        return
    fi

    local opts="--help --lang"
    case "$cmd" in
        sort) opts+=" --by" ;;
        import-times) opts+=" --places --overwrite" ;;
        list) opts+=" --kind --sort --no-classes --display" ;;
        html) opts+=" --template --list --classes --no-classes --per-page --last-name-first --watch" ;;
        export) opts+=" --format --delimiter --raw" ;;
        recover) opts+=" --journal" ;;
        history) opts+=" --startno --place" ;;
        server) opts+=" init status pull --db --competition" ;;
    esac
    if [[ "$cur" == -* ]]; then
        COMPREPLY=($(compgen -W "$opts" -- "$cur"))
    else
        _filedir
    fi
} &&
    complete -F _rennteller_cli rennteller-cli
